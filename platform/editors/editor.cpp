#include "platform/editors/editor.h"

#include <algorithm>

#include "platform/core/globals.h"
#include "platform/drivers/drivers.h"
#include "platform/editors/editor_dialog.h"
#include "runtime/utf8_text.h"

PLATFORM_GLOBAL(TEditor*, Clipboard, nullptr);
PLATFORM_GLOBAL(std::size_t, EditorTextCap, maxEditorTextSize);

TEditor::TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 TIndicator* indicator, std::size_t bufSize)
    : TView(bounds),
      HScrollBar(hScrollBar),
      VScrollBar(vScrollBar),
      Indicator(indicator),
      text_(std::min(bufSize, EditorTextCap)) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evMouseWheel | evKeyDown | evPaste | evCommand | evBroadcast;
  ShowCursor();
  Changed();
}

TEditor::~TEditor() {
  // ClipCopy, ClipPaste and UpdateCommands follow this pointer, so it must not outlive the editor.
  if (Clipboard == this) Clipboard = nullptr;
  if (State & sfActive)
    DisableCommands({cmUndo, cmCut, cmCopy, cmPaste, cmClear, cmFind, cmReplace, cmSearchAgain,
                     cmSave, cmSaveAs});
}

bool TEditor::IsClipboard() const { return Clipboard == this; }

void TEditor::SetCanUndo(bool enabled) {
  text_.SetUndoEnabled(enabled);
  Changed(false, false);
}

// --- updating the screen ----------------------------------------------------------------

void TEditor::Changed(bool redraw, bool track) {
  updatePending_ = true;
  // Requests add up: a later call with false does not cancel a redraw or scroll already asked for.
  redrawPending_ = redrawPending_ || redraw;
  trackPending_ = trackPending_ || track;
  if (lockCount_ == 0) DoUpdate();
}

void TEditor::ChangedLine() {
  // Only one line can be remembered; a change on a second line before the update turns into a full
  // redraw.
  if (!lineRedrawPending_ || lineToRedraw_ == text_.LineOf(text_.Cursor())) {
    lineRedrawPending_ = true;
    lineToRedraw_ = text_.LineOf(text_.Cursor());
  } else {
    redrawPending_ = true;
  }
  Changed(false);
}

void TEditor::Unlock() {
  if (lockCount_ > 0 && --lockCount_ == 0 && updatePending_) DoUpdate();
}

void TEditor::DoUpdate() {
  updatePending_ = false;
  std::size_t cursor = text_.Cursor();
  int column = text_.ColumnOf(cursor);
  int line = static_cast<int>(text_.LineOf(cursor));
  // Limit comes first because ScrollToShow holds the line within it; ScrollToShow in turn may ask
  // for a full redraw, so it runs before the drawing is chosen.
  Limit = {std::max(maxLineLength, column + 1), static_cast<int>(text_.LineCount())};
  if (trackPending_) {
    ScrollToShow(column, line, centerPending_);
    trackPending_ = centerPending_ = false;
  }
  // A jump sideways may show columns past the end of the line; the bar reaches them.
  Limit.x = std::max(Limit.x, Delta.x + Size.x);
  UpdateScrollBars();
  SetCursor(column - Delta.x, line - Delta.y);
  if (redrawPending_) {
    DrawView();
  } else if (lineRedrawPending_ && Exposed()) {
    int y = static_cast<int>(lineToRedraw_) - Delta.y;
    if (y >= 0 && y < Size.y) DrawLines(y, 1);
  }
  redrawPending_ = lineRedrawPending_ = false;
  if (Indicator) Indicator->SetValue({column, line}, text_.Modified());
  UpdateCommands();
}

void TEditor::UpdateScrollBars() {
  // Each bar reports its change at once; the other one still shows the old place then.
  updatingBars_ = true;
  if (HScrollBar) HScrollBar->SetParams(Delta.x, 0, Limit.x - Size.x, Size.x / 2, 1);
  if (VScrollBar) VScrollBar->SetParams(Delta.y, 0, Limit.y - Size.y, Size.y - 1, 1);
  updatingBars_ = false;
}

void TEditor::ScrollTo(int x, int y) {
  x = std::max(0, std::min(x, Limit.x - Size.x));
  y = std::max(0, std::min(y, Limit.y - Size.y));
  if (x == Delta.x && y == Delta.y) return;
  // The screen cursor moves against the scroll to stay on the same character: from Delta.y 10 to
  // 13, row 5 becomes row 2.
  Cursor.x += Delta.x - x;
  Cursor.y += Delta.y - y;
  Delta = {x, y};
  UpdateScrollBars();
  DrawView();
  DrawCursor();
}

void TEditor::TrackCursor(bool center) {
  std::size_t cursor = text_.Cursor();
  ScrollToShow(text_.ColumnOf(cursor), static_cast<int>(text_.LineOf(cursor)), center);
}

void TEditor::ScrollToShow(int column, int line, bool center) {
  // A cursor that leaves the view sideways comes back to its middle: typing at the edge
  // then scrolls every half width, not at every key (which moves every row it shows).
  int x = Delta.x;
  if (column < Delta.x || column >= Delta.x + Size.x) x = std::max(0, column - Size.x / 2);
  // Back to the left: show the line from its start when the cursor fits in the width.
  if (column < Delta.x && column < Size.x) x = 0;
  int y = center ? line - Size.y / 2 : std::max(line - Size.y + 1, std::min(Delta.y, line));
  y = std::max(0, std::min(y, Limit.y - Size.y));
  if (x != Delta.x || y != Delta.y) {
    Delta = {x, y};
    redrawPending_ = true;
  }
}

void TEditor::ScrollBarChanged() {
  if (updatingBars_) return;
  TPoint d{HScrollBar ? HScrollBar->Value : Delta.x, VScrollBar ? VScrollBar->Value : Delta.y};
  if (d == Delta) return;
  Cursor.x += Delta.x - d.x;
  Cursor.y += Delta.y - d.y;
  Delta = d;
  DrawView();
  DrawCursor();
}

// --- commands -----------------------------------------------------------------------------

void TEditor::SetEditCmdState(std::uint16_t command, bool enable) {
  // The editor of the active window owns the commands; it keeps them while a menu or the
  // status line has the focus for a moment, and gives them up when its window does.
  if (State & sfActive)
    SetCmdState(TCommandSet{command}, enable);
  else if (deactivating_)
    DisableCommands(TCommandSet{command});
}

void TEditor::UpdateCommands() {
  SetEditCmdState(cmUndo, text_.HasUndo());
  bool clip = IsClipboard();
  SetEditCmdState(cmCut, !clip && HasSelection());
  SetEditCmdState(cmCopy, !clip && HasSelection());
  SetEditCmdState(cmPaste, !clip && Clipboard && Clipboard->HasSelection());
  SetEditCmdState(cmClear, HasSelection());
  SetEditCmdState(cmFind, true);
  SetEditCmdState(cmReplace, true);
  SetEditCmdState(cmSearchAgain, true);
}

void TEditor::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & sfActive) {
    if (HScrollBar) HScrollBar->SetState(sfVisible, enable);
    if (VScrollBar) VScrollBar->SetState(sfVisible, enable);
    // sfActive is already gone when the editor is deactivated; this flag still lets UpdateCommands
    // disable the commands.
    deactivating_ = !enable;
    UpdateCommands();
    deactivating_ = false;
  }
}

void TEditor::ChangeBounds(const TRect& bounds) {
  if (Delta != sizedDelta_) restDelta_ = Delta;
  SetBounds(bounds);
  Delta = restDelta_;
  Changed();
  sizedDelta_ = Delta;
}

bool TEditor::Valid(std::uint16_t command) { return command != cmValid || IsValid; }

// Does not track, so the scroll position stays even when the cursor is out of view.
void TEditor::Awaken() { Changed(true, false); }

// --- operations -------------------------------------------------------------------------

void TEditor::Check(bool fitted) {
  if (!fitted) EditorDialog(edOutOfMemory, nullptr);
}

bool TEditor::InsertText(std::string_view text, bool selectText) {
  bool fitted = text_.ReplaceSelection(text, TEditKind::other, selectText);
  Check(fitted);
  selecting_ = false;
  goalColumn_ = -1;
  Changed();
  return fitted;
}

std::string TEditor::Adapted(std::string_view text, bool fromUtf8) const {
  std::string lines = text_.AdaptLineEnds(text);
  if (fromUtf8 == text_.Utf8()) return lines;
  return fromUtf8 ? utf8_text::ToCp437Substituted(lines) : utf8_text::FromCp437(lines);
}

bool TEditor::InsertFrom(TEditor* editor) {
  if (editor->text_.Utf8() != text_.Utf8())
    return InsertText(Adapted(editor->text_.SelectedText(), editor->text_.Utf8()), IsClipboard());
  if (editor == this) return InsertText(text_.AdaptLineEnds(text_.SelectedText()), IsClipboard());
  // The other editor's text is read in place where its line ends are this one's already: a
  // large block is copied once, into this text.
  TTextModel& from = editor->text_;
  std::string_view selected =
      from.Contiguous().substr(from.SelStart(), from.SelEnd() - from.SelStart());
  if (text_.HasOwnLineEnds(selected)) return InsertText(selected, IsClipboard());
  return InsertText(text_.AdaptLineEnds(selected), IsClipboard());
}

bool TEditor::SetText(std::string_view bytes) {
  if (!text_.SetText(bytes)) return false;
  Delta = {};
  goalColumn_ = -1;
  selecting_ = false;
  Changed();
  return true;
}

void TEditor::MarkModified() {
  text_.MarkModified();
  Changed(false, false);
}

bool TEditor::ClipCopy() {
  if (!Clipboard || Clipboard == this || !HasSelection()) return false;
  bool copied = Clipboard->InsertFrom(this);
  // A view of the text, not a copy: for most terminals the system clipboard takes nothing.
  const std::size_t length = text_.SelEnd() - text_.SelStart();
  if (copied && length <= maxSystemClipboardCopy) {
    std::string_view selected = text_.Contiguous().substr(text_.SelStart(), length);
    if (text_.Utf8())
      SetSystemClipboard(selected);
    else
      SetSystemClipboard(utf8_text::FromCp437(selected));
  }
  selecting_ = false;
  Changed(false, false);
  return copied;
}

void TEditor::ClipCut() {
  // Deletes only after a successful copy, so a text the clipboard cannot hold is not lost.
  if (ClipCopy()) DeleteSelect();
}

void TEditor::ClipPaste() {
  if (Clipboard && Clipboard != this && Clipboard->HasSelection()) InsertFrom(Clipboard);
}

void TEditor::DeleteSelect() {
  text_.DeleteSelection();
  selecting_ = false;
  Changed();
}

void TEditor::SetSelect(std::size_t newStart, std::size_t newEnd, bool curStart) {
  // Select takes the cursor's end second: SetSelect(3, 8, true) calls Select(8, 3) and the cursor
  // is at 3.
  if (curStart)
    text_.Select(newEnd, newStart);
  else
    text_.Select(newStart, newEnd);
  Changed();
}

void TEditor::Undo() {
  if (!text_.HasUndo()) return;
  // Taking an edit back may need memory the text cannot have; then it stays as it is.
  if (!text_.Undo()) {
    EditorDialog(edOutOfMemory, nullptr);
    return;
  }
  goalColumn_ = -1;
  Changed();
}
