#pragma once
// TDialog: a window for controls. It is movable and closable, not resizable or zoomable,
// and takes its colours from one of three 32-entry ranges of the application palette
// (Palette: dpBlueDialog, dpCyanDialog, dpGrayDialog; gray by default). Options
// ofCenterX/ofCenterY centre it in the group it is inserted into.
#include <string_view>

#include "platform/dialogs/dialogs_const.h"
#include "platform/views/window.h"

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string_view title);
  // The window form; a palette selector outside 0..2 reads as gray.
  explicit TDialog(TStream& s);

  TPalette* GetPalette() const override;
  // Esc posts cmCancel, Enter broadcasts cmDefault (the default button presses itself);
  // while modal, cmOK, cmCancel, cmYes and cmNo end the run with that command.
  void HandleEvent(TEvent& event) override;
  // The modal run; when it ends with anything but cmCancel, cmRecordHistory is broadcast
  // to the controls first, so history buttons record their input lines.
  std::uint16_t Execute() override;
  // cmCancel is always allowed; everything else as the controls say.
  bool Valid(std::uint16_t command) override;

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RDialog;
