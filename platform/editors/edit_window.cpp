/*
 * Builds a window around a file editor, wires it to its scroll bars and indicator, and stores and
 * reloads it. The bars and indicator are made first because the editor takes pointers to them. The
 * Editor pointer is stored as a subview reference after the base form, and reading follows the
 * same order.
 */
#include "platform/editors/edit_window.h"

#include "platform/editors/memo.h"
#include "runtime/grapheme.h"
#include "runtime/text_columns.h"
#include "runtime/utf8_text.h"

namespace {
constexpr const char* kClipboardTitle = "Clipboard";
constexpr const char* kUntitledTitle = "Untitled";
constexpr int kMinWidth = 23;
}  // namespace

const TStreamRec REditWindow{otEditWindow, "TEditWindow", &TEditWindow::Build};

TObject* TEditWindow::Build(TStream& s) { return new TEditWindow(s); }

const TStreamRec* TEditWindow::GetStreamRec() const { return &REditWindow; }

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int number)
    : TWindow(bounds, {}, number) {
  Options |= ofTileable;
  auto* hScrollBar = new TScrollBar(TRect(18, Size.y - 1, Size.x - 2, Size.y));
  hScrollBar->GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // Starts hidden; the editor shows both bars when it becomes active and hides them when it stops
  // being so.
  hScrollBar->Hide();
  Insert(hScrollBar);
  auto* vScrollBar = new TScrollBar(TRect(Size.x - 1, 1, Size.x, Size.y - 1));
  vScrollBar->GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
  vScrollBar->Hide();
  Insert(vScrollBar);
  auto* indicator = new TIndicator(TRect(2, Size.y - 1, 16, Size.y));
  Insert(indicator);
  TRect r = GetExtent();
  // Leaves the frame's cells free, where the bars and indicator lie: an 80 by 25 window gives a 78
  // by 23 editor.
  r.Grow(-1, -1);
  Editor = new TFileEditor(r, hScrollBar, vScrollBar, indicator, fileName);
  Insert(Editor);
}

TEditWindow::TEditWindow(TStream& s) : TWindow(s) {
  Editor = dynamic_cast<TFileEditor*>(GetSubViewPtr(s));
  // The cast also gives null for a subview of another type, so a bad form is reported as a stream
  // error.
  if (!Editor) s.Error(stGetError, 0);
}

void TEditWindow::Store(TStream& s) const {
  TWindow::Store(s);
  PutSubViewPtr(s, Editor);
}

void TEditWindow::Close() {
  // Destroying the editor would reset Clipboard to null and lose the copied text.
  if (Editor && Editor->IsClipboard())
    Hide();
  else
    TWindow::Close();
}

// Widths are in columns, not bytes. With maxSize 20 a longer name keeps at most its last 17
// columns after the three dots; at 3 or less it is returned uncut.
std::string TEditWindow::GetTitle(int maxSize) {
  if (Editor && Editor->IsClipboard()) return kClipboardTitle;
  std::string title = Editor && !Editor->FileName.empty() ? utf8_text::ShownName(Editor->FileName)
                                                          : std::string(kUntitledTitle);
  // A long path keeps its end, where the file's own name is.
  if (maxSize > 3 && grapheme::TextWidth(title) > maxSize)
    title = "..." + title.substr(grapheme::BackWithin(title, maxSize - 3));
  return title;
}

void TEditWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmUpdateTitle) {
    if (Frame) Frame->DrawView();
    ClearEvent(event);
  }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
  TWindow::SizeLimits(min, max);
  // Only raises the base minimum. At 23 columns the horizontal bar spans columns 18 to 20, clear
  // of the indicator, which ends at 15.
  min.x = std::max(min.x, kMinWidth);
}
