#pragma once
// TEditWindow: a tileable window holding a file editor, its two scroll bars and its
// indicator. Its title is "Clipboard" for the clipboard's editor, else the file name (the
// end of it when it is too long for the frame), else "Untitled". Closing the clipboard's
// window only hides it.
#include <string>
#include <string_view>

#include "platform/editors/file_editor.h"
#include "platform/views/window.h"

class TEditWindow : public TWindow {
 public:
  // The editor loads fileName (empty: an untitled, empty text); when that fails the
  // window is not Valid(cmValid).
  TEditWindow(const TRect& bounds, std::string_view fileName, int number);
  // The window's form and the index of its editor among its subviews.
  explicit TEditWindow(TStream& s);

  TFileEditor* Editor = nullptr;  // a subview, owned like the others

  void Close() override;
  std::string GetTitle(int maxSize) override;
  // cmUpdateTitle from the editor redraws the frame.
  void HandleEvent(TEvent& event) override;
  // At least 23 columns, so the indicator and the bar fit along the bottom.
  void SizeLimits(TPoint& min, TPoint& max) override;

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec REditWindow;
