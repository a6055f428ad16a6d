// Typing, cursor movement, selection and the mouse in an input line.
#include <algorithm>

#include "platform/core/keys.h"
#include "platform/dialogs/input_line.h"
#include "runtime/utf8_text.h"

namespace {

bool IsWordChar(char c) { return c != ' ' && c != '\t'; }

int PrevWord(const std::string& s, int pos) {
  while (pos > 0 && !IsWordChar(s[static_cast<std::size_t>(pos - 1)])) --pos;
  while (pos > 0 && IsWordChar(s[static_cast<std::size_t>(pos - 1)])) --pos;
  return pos;
}

int NextWord(const std::string& s, int pos) {
  int len = static_cast<int>(s.size());
  while (pos < len && IsWordChar(s[static_cast<std::size_t>(pos)])) ++pos;
  while (pos < len && !IsWordChar(s[static_cast<std::size_t>(pos)])) ++pos;
  return pos;
}

// A character a key or a paste may put into the text: not a control code.
bool IsTextChar(std::uint8_t c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

void TInputLine::MoveCursor(int pos, bool extend) {
  CurPos = std::clamp(pos, 0, static_cast<int>(Data.size()));
  if (extend) {
    SelStart = std::min(anchor_, CurPos);
    SelEnd = std::max(anchor_, CurPos);
  } else {
    SelStart = SelEnd = anchor_ = CurPos;
  }
  ScrollToCursor();
}

void TInputLine::DeleteSelection() {
  if (SelStart >= SelEnd) return;
  Data.erase(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelEnd - SelStart));
  CurPos = SelStart;
  SelEnd = SelStart;
  anchor_ = CurPos;
}

void TInputLine::InsertText(std::string_view text) {
  DeleteSelection();
  bool overwrite = (State & sfCursorIns) != 0;
  for (char c : text) {
    auto pos = static_cast<std::size_t>(CurPos);
    if (overwrite && pos < Data.size()) {
      Data[pos] = c;
    } else if (static_cast<int>(Data.size()) < MaxLen) {
      Data.insert(pos, 1, c);
    } else {
      break;
    }
    ++CurPos;
  }
  MoveCursor(CurPos, false);
}

bool TInputLine::HandleEditKey(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbBack:
      if (SelStart < SelEnd) {
        DeleteSelection();
      } else if (CurPos > 0) {
        Data.erase(static_cast<std::size_t>(CurPos - 1), 1);
        --CurPos;
      }
      MoveCursor(CurPos, false);
      return true;
    case kbDel:
      if (SelStart < SelEnd)
        DeleteSelection();
      else if (CurPos < static_cast<int>(Data.size()))
        Data.erase(static_cast<std::size_t>(CurPos), 1);
      MoveCursor(CurPos, false);
      return true;
    case kbCtrlY:
      Data.clear();
      MoveCursor(0, false);
      return true;
    case kbIns: SetState(sfCursorIns, !(State & sfCursorIns)); return true;
    default: return false;
  }
}

bool TInputLine::HandleKey(TEvent& event) {
  std::uint16_t key = event.keyDown.keyCode;
  bool extend = (event.keyDown.shiftState & kbShift) != 0;
  switch (key) {
    case kbLeft: MoveCursor(CurPos - 1, extend); return true;
    case kbRight: MoveCursor(CurPos + 1, extend); return true;
    case kbHome: MoveCursor(0, extend); return true;
    case kbEnd: MoveCursor(static_cast<int>(Data.size()), extend); return true;
    case kbCtrlLeft: MoveCursor(PrevWord(Data, CurPos), extend); return true;
    case kbCtrlRight: MoveCursor(NextWord(Data, CurPos), extend); return true;
    default: break;
  }
  if (HandleEditKey(key)) return true;
  std::uint8_t c = event.keyDown.charCode();
  // Keys with Alt, and Ctrl letters, are the owner's (hot keys, commands).
  if (!IsTextChar(c) || (event.keyDown.shiftState & (kbAltShift | kbCtrlShift))) return false;
  char ch = static_cast<char>(c);
  InsertText(std::string_view(&ch, 1));
  return true;
}

int TInputLine::MousePos(const TEvent& event) const {
  TPoint local = MakeLocal(event.mouse.where);
  return std::clamp(FirstPos + local.x - 1, 0, static_cast<int>(Data.size()));
}

void TInputLine::HandleMouse(TEvent& event) {
  if (event.mouse.doubleClick) {
    SelectAll(true);
    return;
  }
  MoveCursor(MousePos(event), false);
  DrawView();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint local = MakeLocal(event.mouse.where);
    // Dragging onto an arrow mark scrolls one character at a time.
    int pos = MousePos(event);
    if (local.x <= 0 && FirstPos > 0) pos = FirstPos - 1;
    if (local.x >= Size.x - 1) pos = std::min(FirstPos + Size.x - 1, static_cast<int>(Data.size()));
    MoveCursor(pos, true);
    DrawView();
  }
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  switch (event.what) {
    case evMouseDown:
      HandleMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (HandleKey(event)) {
        DrawView();
        ClearEvent(event);
      }
      break;
    case evPaste: {
      std::string text;
      for (char c : utf8_text::ToCp437Substituted(event.paste)) {
        auto u = static_cast<std::uint8_t>(c);
        if (IsTextChar(u))
          text.push_back(c);
        else if (c == '\t')
          text.push_back(' ');
      }
      InsertText(text);
      DrawView();
      ClearEvent(event);
      break;
    }
    default: break;
  }
}
