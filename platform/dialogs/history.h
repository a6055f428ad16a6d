#pragma once
// THistory: the small button at the right of an input line (Link) that opens the list of
// the texts entered before under one history id. A click on it, or Down while Link is
// focused, opens the list (newest first) in a THistoryWindow over the input line;
// choosing an entry (Enter, double click) puts it into Link, Esc leaves Link as it was.
// Link's text is added to the history when the dialog ends with anything but cmCancel
// (the cmRecordHistory broadcast of TDialog::Execute) and before the list opens.
#include <cstdint>

#include "platform/dialogs/history_viewer.h"
#include "platform/dialogs/input_line.h"

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, std::uint16_t historyId);
  // The view form, the link as a peer of the same group, and the id.
  explicit THistory(TStream& s);

  TInputLine* Link;         // not owned
  std::uint16_t HistoryId;  // 0..255: the history block keeps one byte of id; others keep nothing

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The list window for bounds (owner coordinates); a descendant may give another.
  virtual THistoryWindow* InitHistoryWindow(const TRect& bounds);
  // Adds text (when not empty) to this id's history.
  virtual void RecordHistory(std::string_view text);

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  void OpenList();
  TRect ListBounds() const;
};

extern const TStreamRec RHistory;
