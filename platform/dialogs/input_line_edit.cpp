// Typing, cursor movement, selection and the mouse in an input line, by whole characters.
#include <algorithm>

#include "platform/core/keys.h"
#include "platform/dialogs/input_line.h"
#include "runtime/cp437.h"

namespace {

std::size_t At(int pos) { return static_cast<std::size_t>(pos); }

// Passes what lies between words first, then the word itself, and so lands on a word's start: in
// "ab  cd" position 4 goes to 0.
int PrevWord(const std::string& s, int pos) {
  auto at = At(pos);
  while (at > 0 && !input_text::IsWordCluster(s, input_text::Prev(s, at)))
    at = input_text::Prev(s, at);
  while (at > 0 && input_text::IsWordCluster(s, input_text::Prev(s, at)))
    at = input_text::Prev(s, at);
  return static_cast<int>(at);
}

// Leaves the current word and then the gap after it: in "ab  cd" position 0 goes to 4. Without a
// further word it ends at the end of the text.
int NextWord(const std::string& s, int pos) {
  auto at = At(pos);
  while (at < s.size() && input_text::IsWordCluster(s, at)) at = input_text::Next(s, at);
  while (at < s.size() && !input_text::IsWordCluster(s, at)) at = input_text::Next(s, at);
  return static_cast<int>(at);
}

// The UTF-8 a key types, or nothing: its character, or the glyph of the code page byte a key
// brings without one.
std::string TypedText(const TKeyEventRec& key) {
  if (key.codePoint != 0) return input_text::Printable(cp437::EncodeUtf8(key.codePoint));
  std::uint8_t c = key.charCode();
  // Control bytes type nothing; the empty result makes HandleKey leave the key to the owner.
  if (c < 0x20 || c == 0x7F) return {};
  return std::string(cp437::Utf8(c));
}

}  // namespace

// Puts the cursor on a character boundary and derives the selection from it. With the anchor at 5,
// extending to 2 selects [2, 5) and extending on to 8 selects [5, 8). It scrolls but does not
// draw; the event handlers call DrawView afterwards.
void TInputLine::MoveCursor(int pos, bool extend) {
  CurPos = static_cast<int>(
      input_text::Snap(Data, At(std::clamp(pos, 0, static_cast<int>(Data.size())))));
  if (extend) {
    SelStart = std::min(anchor_, CurPos);
    SelEnd = std::max(anchor_, CurPos);
  } else {
    SelStart = SelEnd = anchor_ = CurPos;
  }
  ScrollToCursor();
}

// Leaves the cursor where the selection began. It neither scrolls nor snaps, so its callers finish
// with MoveCursor.
void TInputLine::DeleteSelection() {
  if (SelStart >= SelEnd) return;
  Data.erase(At(SelStart), At(SelEnd - SelStart));
  CurPos = SelStart;
  SelEnd = SelStart;
  anchor_ = CurPos;
}

// The range must lie inside Data, or the subtraction would wrap.
bool TInputLine::Fits(std::size_t pos, std::size_t removed, std::string_view piece) const {
  std::size_t bytes = Data.size() - removed + piece.size();
  if (bytes > At(ByteLimit())) return false;
  // Characters are counted in the finished text, because a piece can merge with its neighbour: a
  // combining accent after "e" adds bytes but no character, so a line already at MaxLen can still
  // take it.
  std::string after = Data;
  after.replace(pos, removed, piece);
  return input_text::Count(after) <= MaxLen;
}

void TInputLine::InsertText(std::string_view text) {
  // Comes first, so the room of the replaced text counts as free. The selection is gone even if
  // nothing of the new text fits.
  DeleteSelection();
  bool overwrite = (State & sfCursorIns) != 0;
  // Character by character, so that a text too long for the line goes in as far as it fits;
  // a mark or joiner that merges with its neighbour counts as the character it makes.
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = input_text::Next(text, from);
    std::string_view piece = text.substr(from, end - from);
    auto pos = At(CurPos);
    // Overwriting replaces one whole character, however many bytes it has; at the end of the text
    // there is none, so the piece is appended.
    std::size_t removed = overwrite && pos < Data.size() ? input_text::Next(Data, pos) - pos : 0;
    if (!Fits(pos, removed, piece)) break;
    Data.replace(pos, removed, piece);
    // The piece may have merged with the text after it, and then its end is no longer a boundary
    // between characters.
    CurPos = static_cast<int>(input_text::Snap(Data, pos + piece.size()));
    from = end;
  }
  MoveCursor(CurPos, false);
}

// Returns true for each key it knows, even when there was nothing to delete, so that the owner
// does not see it.
bool TInputLine::HandleEditKey(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbBack:
      if (SelStart < SelEnd) {
        DeleteSelection();
      } else if (CurPos > 0) {
        // For "e" with a combining accent, three bytes in UTF-8, Prev goes from 3 to 0 and the
        // whole character is erased.
        auto from = input_text::Prev(Data, At(CurPos));
        Data.erase(from, At(CurPos) - from);
        CurPos = static_cast<int>(from);
      }
      MoveCursor(CurPos, false);
      return true;
    case kbDel:
      if (SelStart < SelEnd)
        DeleteSelection();
      else if (At(CurPos) < Data.size())
        Data.erase(At(CurPos), input_text::Next(Data, At(CurPos)) - At(CurPos));
      // The cursor's offset is unchanged, but the characters now meeting there may have joined, so
      // it is snapped again.
      MoveCursor(CurPos, false);
      return true;
    case kbCtrlY:
      Data.clear();
      MoveCursor(0, false);
      return true;
    // Goes through SetState rather than changing the bit directly, so the view can update the
    // cursor's shape. InsertText reads the same bit.
    case kbIns: SetState(sfCursorIns, !(State & sfCursorIns)); return true;
    default: return false;
  }
}

bool TInputLine::HandleKey(TEvent& event) {
  std::uint16_t key = event.keyDown.keyCode;
  bool extend = (event.keyDown.shiftState & kbShift) != 0;
  switch (key) {
    case kbLeft:
      MoveCursor(static_cast<int>(input_text::Prev(Data, At(CurPos))), extend);
      return true;
    case kbRight:
      MoveCursor(static_cast<int>(input_text::Next(Data, At(CurPos))), extend);
      return true;
    case kbHome: MoveCursor(0, extend); return true;
    case kbEnd: MoveCursor(static_cast<int>(Data.size()), extend); return true;
    case kbCtrlLeft: MoveCursor(PrevWord(Data, CurPos), extend); return true;
    case kbCtrlRight: MoveCursor(NextWord(Data, CurPos), extend); return true;
    default: break;
  }
  // Has to come before the test for Alt and Ctrl, or Ctrl+Y would be passed to the owner.
  if (HandleEditKey(key)) return true;
  // Keys with Alt, and Ctrl letters, are the owner's (hot keys, commands).
  if (event.keyDown.shiftState & (kbAltShift | kbCtrlShift)) return false;
  std::string typed = TypedText(event.keyDown);
  if (typed.empty()) return false;
  InsertText(typed);
  return true;
}

int TInputLine::MousePos(const TEvent& event) const {
  TPoint local = MakeLocal(event.mouse.where);
  // Cell 0 holds the left arrow mark, so text column 0 is at x = 1; a click at x = 5 asks for
  // column 4 counted from FirstPos.
  if (local.x < 1) return FirstPos;
  return static_cast<int>(input_text::AtColumn(Data, At(FirstPos), local.x - 1));
}

void TInputLine::HandleMouse(TEvent& event) {
  if (event.mouse.doubleClick) {
    SelectAll(true);
    return;
  }
  // The press sets the anchor, and the moves in the loop below extend the selection from it.
  MoveCursor(MousePos(event), false);
  DrawView();
  // evMouseAuto arrives while the button is held still, so the text keeps scrolling with the mouse
  // resting on an arrow mark.
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint local = MakeLocal(event.mouse.where);
    // Dragging onto an arrow mark scrolls one character at a time.
    int pos = MousePos(event);
    // A position before FirstPos makes ScrollToCursor pull the view left by that one character.
    if (local.x <= 0 && FirstPos > 0) pos = static_cast<int>(input_text::Prev(Data, At(FirstPos)));
    if (local.x >= Size.x - 1) {
      std::size_t edge = input_text::AtColumn(Data, At(FirstPos), std::max(Size.x - 2, 0));
      // Going one character past the right edge makes ScrollToCursor drop characters at the left
      // until the cursor fits again.
      pos = static_cast<int>(input_text::Next(Data, edge));
    }
    MoveCursor(pos, true);
    DrawView();
  }
}

void TInputLine::HandleEvent(TEvent& event) {
  // The base class may select the line on a click, so the test of sfSelected has to follow it;
  // with ofFirstClick that same click then places the cursor.
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  switch (event.what) {
    case evMouseDown:
      HandleMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown:
      // Cleared only when used, so that keys such as Enter and Esc reach the owner.
      if (HandleKey(event)) {
        DrawView();
        ClearEvent(event);
      }
      break;
    case evPaste:
      InsertText(input_text::Printable(event.paste));
      DrawView();
      ClearEvent(event);
      break;
    default: break;
  }
}
