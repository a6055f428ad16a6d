/*
 * Shows the history of one id in a modal window and ends that window with the user's decision. The
 * viewer copies the entries when it is built and draws from that copy, so its item numbers stay
 * fixed while the list is open. The window makes the viewer through InitViewer and gives the
 * focused entry through GetSelection. Choosing is handled in the viewer, and clicks outside the
 * window are handled in the window itself.
 */
#include "platform/dialogs/history_viewer.h"

#include <algorithm>

#include "platform/core/keys.h"
#include "platform/dialogs/dialogs_const.h"
#include "platform/dialogs/history_list.h"
#include "runtime/grapheme.h"

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               std::uint16_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  auto id = static_cast<std::uint8_t>(historyId);
  // The cast keeps the low byte only: id 256 would show the list of id 0, so ids above 255 get no
  // entries.
  int count = historyId <= 0xFF ? HistoryCount(id) : 0;
  for (int i = 0; i < count; ++i) entries_.push_back(HistoryStr(id, i));
  SetRange(static_cast<int>(entries_.size()));
  // A widest entry of 30 columns in a viewer 20 wide gives the range 0..12; up to 18 columns give
  // 0..0, with nothing to scroll.
  if (HScrollBar) HScrollBar->SetRange(0, std::max(0, HistoryWidth() - Size.x + 2));
}

TPalette* THistoryViewer::GetPalette() const {
  static TPalette palette(CHistoryViewer);
  return &palette;
}

const std::string& THistoryViewer::Entry(int item) const {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  if (item < 0 || item >= static_cast<int>(entries_.size())) return none;
  return entries_[static_cast<std::size_t>(item)];
}

std::string THistoryViewer::GetText(int item, int) { return Entry(item); }

bool THistoryViewer::TextsInUtf8() const { return true; }

int THistoryViewer::HistoryWidth() const {
  int widest = 0;
  for (const std::string& e : entries_) widest = std::max(widest, grapheme::TextWidth(e));
  return widest;
}

void THistoryViewer::HandleEvent(TEvent& event) {
  bool choose = (event.what == evMouseDown && event.mouse.doubleClick) ||
                (event.what == evKeyDown && event.keyDown.keyCode == kbEnter);
  if (choose) {
    if (event.what == evMouseDown) TListViewer::HandleEvent(event);  // focus the clicked entry
    EndModal(cmOK);
    ClearEvent(event);
    return;
  }
  if ((event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
      (event.what == evCommand && event.message.command == cmCancel)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

THistoryWindow::THistoryWindow(const TRect& bounds, std::uint16_t historyId)
    : TWindow(bounds, "", wnNoNumber) {
  Flags = wfClose;
  Viewer = InitViewer(historyId);
  if (Viewer) Insert(Viewer);
}

TPalette* THistoryWindow::GetPalette() const {
  static TPalette palette(CHistoryWindow);
  return &palette;
}

THistoryViewer* THistoryWindow::InitViewer(std::uint16_t historyId) {
  TRect r = GetExtent();
  // One cell on each side is left to the window's frame.
  r.Grow(-1, -1);
  return new THistoryViewer(r, StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                            StandardScrollBar(sbVertical | sbHandleKeyboard), historyId);
}

std::string THistoryWindow::GetSelection() {
  return Viewer ? Viewer->Entry(Viewer->Focused) : std::string();
}

void THistoryWindow::HandleEvent(TEvent& event) {
  // A click outside the list, or the close box, is a way to leave it.
  if (event.what == evMouseDown && !ContainsMouse(event)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TWindow::HandleEvent(event);
  // Looked at after the base class, so a cancel command still unhandled by then ends the modal
  // state too.
  if (event.what == evCommand && event.message.command == cmCancel) {
    EndModal(cmCancel);
    ClearEvent(event);
  }
}
