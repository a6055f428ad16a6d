#pragma once
// The history list that THistory opens: a window holding a viewer of one history id's
// entries, newest first. The window runs modally; Enter or a double click on an entry
// ends it with cmOK, Esc (or a click outside it) with cmCancel.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/views/list_viewer.h"
#include "platform/views/window.h"

class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 std::uint16_t historyId);

  std::uint16_t HistoryId;

  TPalette* GetPalette() const override;
  // The whole entry in UTF-8, whatever maxLen: the list draws it by columns.
  std::string GetText(int item, int maxLen) override;
  bool TextsInUtf8() const override;
  void HandleEvent(TEvent& event) override;
  // The widest entry in columns, for the horizontal scroll bar's range.
  int HistoryWidth() const;
  // The entry shown at item (0: the newest); empty outside the list.
  const std::string& Entry(int item) const;

 private:
  std::vector<std::string> entries_;  // newest first, taken when the viewer is made
};

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, std::uint16_t historyId);

  THistoryViewer* Viewer = nullptr;  // a subview, owned like the others

  TPalette* GetPalette() const override;
  // The focused entry, empty when the list is empty.
  std::string GetSelection();
  // Makes the viewer (with its scroll bars) for this window's interior.
  virtual THistoryViewer* InitViewer(std::uint16_t historyId);
  void HandleEvent(TEvent& event) override;
};
