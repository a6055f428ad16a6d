/*
 * Keeps its own copy of the directory, pattern and focused entry and draws them on two lines. Show
 * replaces the copy and redraws; it is called directly or when a cmFileFocused broadcast arrives.
 */
#include "platform/stddlg/file_info_pane.h"

#include "platform/stddlg/file_info.h"
#include "platform/stddlg/file_list.h"
#include "platform/stddlg/stddlg_const.h"

namespace {
constexpr int kMargin = 1;
}

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

TPalette* TFileInfoPane::GetPalette() const {
  static TPalette palette(CInfoPane);
  return &palette;
}

void TFileInfoPane::Show(std::string_view directory, std::string_view wildcard,
                         const TSearchRec* entry) {
  directory_.assign(directory);
  wildcard_.assign(wildcard);
  // Copied, so that Draw does not depend on a list entry that a later listing may replace.
  if (entry)
    entry_ = *entry;
  else
    entry_.reset();
  DrawView();
}

void TFileInfoPane::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  const int width = Size.x - 2 * kMargin;
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    // Blanks the whole row first, so a shorter text leaves nothing of a longer one behind.
    b.MoveChar(0, ' ', color, Size.x);
    if (y == 0)
      b.MoveUtf8(kMargin, stddlg::FormatListedPath(directory_, wildcard_, width), color,
                 kMargin + width);
    if (y == 1 && entry_)
      b.MoveUtf8(kMargin, stddlg::FormatFileInfoLine(*entry_, width), color, kMargin + width);
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmFileFocused &&
      event.message.infoPtr) {
    // The cast is unchecked: whoever sends cmFileFocused must pass a TFileList in infoPtr.
    const auto* list = static_cast<const TFileList*>(event.message.infoPtr);
    Show(list->Directory(), list->Wildcard(), list->FocusedEntry());
  }
}
