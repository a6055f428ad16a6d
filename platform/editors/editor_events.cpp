// How the editor takes keys, the mouse, pastes and commands.
#include <algorithm>

#include "platform/editors/editor.h"
#include "platform/editors/editor_dialog.h"
#include "platform/views/views_const.h"
#include "runtime/cp437.h"

// Turns keys, mouse actions, pastes and commands into edits and cursor moves on text_, then has
// the view redrawn through Changed or ChangedLine. A key goes to HandleKey, which maps it together
// with any pending prefix; Perform runs the resulting action and hands cursor moves on to Move,
// while a key without an action may be typed as text. Commands reach the same clipboard, undo and
// search methods directly. The handlers share prefix_, selecting_ and goalColumn_, which carry
// state from one key to the next. The base class handles the event first, so the switch sees
// whatever it leaves in event.what.
void TEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: HandleMouse(event); break;
    case evMouseWheel:
      if (MouseInView(event.mouse.where)) {
        ScrollTo(Delta.x, Delta.y + wheelLines * event.mouse.wheel);
        ClearEvent(event);
      }
      break;
    case evKeyDown: HandleKey(event); break;
    case evPaste:
      HandlePaste(event.paste);
      ClearEvent(event);
      break;
    case evCommand:
      if (HandleCommand(event.message.command)) ClearEvent(event);
      break;
    case evBroadcast:
      // The null test matters because an editor without scroll bars has null pointers here, and a
      // broadcast with no sender would match them.
      if (event.message.command == cmScrollBarChanged && event.message.infoPtr &&
          (event.message.infoPtr == HScrollBar || event.message.infoPtr == VScrollBar))
        ScrollBarChanged();
      break;
    default: break;
  }
}

bool TEditor::HandleCommand(std::uint16_t command) {
  switch (command) {
    case cmCut: ClipCut(); return true;
    case cmCopy: ClipCopy(); return true;
    case cmPaste: ClipPaste(); return true;
    case cmUndo: Undo(); return true;
    case cmClear: DeleteSelect(); return true;
    case cmFind: Find(); return true;
    case cmReplace: Replace(); return true;
    case cmSearchAgain: DoSearchReplace(); return true;
    default: return false;
  }
}

void TEditor::HandleKey(TEvent& event) {
  std::uint16_t code = event.keyDown.keyCode;
  TEditPrefix prefix = prefix_;
  // Cleared before the mapping, so a prefix lasts for exactly one following key, whether or not
  // the pair means anything.
  prefix_ = TEditPrefix::none;
  TEditAction action = TEditKeys::Map(prefix, code);
  if (action == TEditAction::prefixQ || action == TEditAction::prefixK) {
    prefix_ = action == TEditAction::prefixQ ? TEditPrefix::q : TEditPrefix::k;
  } else if (action != TEditAction::none) {
    // Marking mode makes plain cursor keys extend the selection as if Shift were held.
    Perform(action, (event.keyDown.shiftState & kbShift) != 0 || selecting_);
  } else if (prefix != TEditPrefix::none) {
    // The second key of an unknown pair is swallowed with it.
  } else if (char32_t cp = event.keyDown.codePoint; text_.Utf8() && cp >= ' ') {
    TypeText(cp437::EncodeUtf8(cp));
  } else if (std::uint8_t c = event.keyDown.charCode(); c >= ' ' || c == '\t') {
    TypeChar(c);
  } else {
    // Leaves the event uncleared, so a key the editor has no use for stays available to other
    // views.
    return;
  }
  ClearEvent(event);
}

void TEditor::TypeChar(std::uint8_t c) {
  // A key that brings only its code page byte (no character) types that byte's glyph.
  if (text_.Utf8() && c >= 0x80) return TypeText(cp437::Utf8(c));
  TypeText(std::string(1, static_cast<char>(c)));
}

void TEditor::TypeText(std::string_view character) {
  // Asked before typing, which replaces the selection. A selection can span lines, and removing it
  // shifts the lines below, so the one-line redraw is enough only without one.
  bool withinLine = !HasSelection();
  Check(text_.TypeText(character, Overwrite));
  selecting_ = false;
  goalColumn_ = -1;
  if (withinLine)
    ChangedLine();
  else
    Changed();
}

void TEditor::HandlePaste(const std::string& text) {
  // One edit, so that one undo takes the whole paste back.
  Check(text_.ReplaceSelection(Adapted(text, true), TEditKind::other));
  selecting_ = false;
  goalColumn_ = -1;
  Changed();
}

void TEditor::Perform(TEditAction action, bool extend) {
  // Moves leave before the resets below, because Move needs selecting_ to stay set and goalColumn_
  // to survive from one vertical move to the next.
  if (TEditKeys::IsMove(action)) return Move(action, extend);
  if (action != TEditAction::startSelect) selecting_ = false;
  goalColumn_ = -1;
  switch (action) {
    case TEditAction::newLine: Check(text_.NewLine(AutoIndent)); break;
    case TEditAction::backSpace: text_.Backspace(); break;
    case TEditAction::delChar: text_.DeleteChar(); break;
    case TEditAction::delWord: text_.DeleteWord(); break;
    case TEditAction::delWordLeft:
      text_.DeleteRange(text_.PrevWord(text_.Cursor()), text_.Cursor(), TEditKind::other);
      break;
    case TEditAction::delLine: text_.DeleteLine(); break;
    case TEditAction::delStart: text_.DeleteToLineStart(); break;
    case TEditAction::delEnd: text_.DeleteToLineEnd(); break;
    case TEditAction::insMode:
      Overwrite = !Overwrite;
      SetState(sfCursorIns, Overwrite);
      break;
    case TEditAction::indentMode: AutoIndent = !AutoIndent; break;
    case TEditAction::startSelect:
      selecting_ = true;
      // Drops the old selection and anchors at the cursor; later moves extend from here.
      text_.SetCursor(text_.Cursor(), false);
      break;
    case TEditAction::hideSelect: text_.SetCursor(text_.Cursor(), false); break;
    // The cases that return skip the Changed at the end; a successful search, for one, calls it
    // itself.
    case TEditAction::cut: return ClipCut();
    case TEditAction::copy: ClipCopy(); return;
    case TEditAction::paste: return ClipPaste();
    case TEditAction::clear: return DeleteSelect();
    case TEditAction::undo: return Undo();
    case TEditAction::find: return Find();
    case TEditAction::replace: return Replace();
    case TEditAction::searchAgain: return DoSearchReplace();
    default: break;
  }
  Changed();
}

void TEditor::Move(TEditAction action, bool extend) {
  std::size_t cursor = text_.Cursor();
  std::size_t line = text_.LineOf(cursor);
  int lines = 0;
  std::size_t to = cursor;
  switch (action) {
    case TEditAction::charLeft: to = text_.PrevChar(cursor); break;
    case TEditAction::charRight: to = text_.NextChar(cursor); break;
    case TEditAction::wordLeft: to = text_.PrevWord(cursor); break;
    case TEditAction::wordRight: to = text_.NextWord(cursor); break;
    case TEditAction::lineStart: to = text_.LineStartAt(cursor); break;
    case TEditAction::lineEnd: to = text_.LineEndAt(cursor); break;
    case TEditAction::textStart: to = 0; break;
    case TEditAction::textEnd: to = text_.Length(); break;
    case TEditAction::lineUp: lines = -1; break;
    case TEditAction::lineDown: lines = 1; break;
    // A page is one row less than the view, 24 for a height of 25, so one row stays in sight. The
    // minimum of 1 keeps a one-row view moving.
    case TEditAction::pageUp: lines = -std::max(1, Size.y - 1); break;
    case TEditAction::pageDown: lines = std::max(1, Size.y - 1); break;
    default: break;
  }
  if (lines != 0) {
    // Taken only at the first of a run of vertical moves. Going from column 40 through a 10-column
    // line to a long one therefore aims at column 40 again.
    if (goalColumn_ < 0) goalColumn_ = text_.ColumnOf(cursor);
    long target = std::clamp<long>(static_cast<long>(line) + lines, 0,
                                   static_cast<long>(text_.LineCount()) - 1);
    to = text_.PosAt(static_cast<std::size_t>(target), goalColumn_);
    if (action == TEditAction::pageUp || action == TEditAction::pageDown) {
      Limit.y = static_cast<int>(text_.LineCount());
      // The view scrolls by as many lines as the cursor was asked to move, which keeps the cursor
      // on its screen row away from the ends of the text.
      ScrollTo(Delta.x, Delta.y + lines);
    }
  } else {
    goalColumn_ = -1;
  }
  // Read before SetCursor, which can drop the selection whose colour must then be erased.
  bool hadSelection = HasSelection();
  text_.SetCursor(to, extend);
  // The text looks the same unless a selection is shown or was.
  Changed(hadSelection || HasSelection());
}

std::size_t TEditor::PosAtLocal(TPoint local) const {
  // Clamped before the cast, since a negative line would become a huge unsigned one.
  int line = std::max(0, local.y + Delta.y);
  return text_.PosAt(static_cast<std::size_t>(line), std::max(0, local.x + Delta.x));
}

void TEditor::HandleMouse(TEvent& event) {
  if (!MouseInView(event.mouse.where)) return;
  TPoint local = MakeLocal(event.mouse.where);
  if (event.mouse.doubleClick) {
    auto [first, last] = text_.WordAt(PosAtLocal(local));
    text_.Select(first, last);
    Changed();
    // Uses up the drag events until the button is released, so the selected word stays as it is.
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    ClearEvent(event);
    return;
  }
  // The press sets the anchor; the drag below passes true and extends from it.
  text_.SetCursor(PosAtLocal(local), false);
  selecting_ = false;
  goalColumn_ = -1;
  Changed();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    local = MakeLocal(event.mouse.where);
    if (event.what == evMouseAuto) {
      // Held outside the view: scroll towards the mouse.
      TPoint d = Delta;
      // Each auto event scrolls one cell, and they repeat while the button is held, so scrolling
      // goes on with the mouse at rest.
      if (local.x < 0) --d.x;
      if (local.x >= Size.x) ++d.x;
      if (local.y < 0) --d.y;
      if (local.y >= Size.y) ++d.y;
      ScrollTo(d.x, d.y);
    }
    // Clamped only after the scroll test, which needs the outside position. With a width of 80,
    // column 95 first scrolls right and then selects up to cell 79.
    local.x = std::clamp(local.x, 0, Size.x - 1);
    local.y = std::clamp(local.y, 0, Size.y - 1);
    text_.SetCursor(PosAtLocal(local), true);
    Changed();
  }
  ClearEvent(event);
}
