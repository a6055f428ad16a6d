// The input line's text, data record, stored form and drawing; editing is in
// input_line_edit.cpp.
#include "platform/dialogs/input_line.h"

#include <algorithm>
#include <cstring>

#include "platform/dialogs/dialogs_const.h"
#include "runtime/grapheme.h"
#include "runtime/utf8_text.h"

const TStreamRec RInputLine{otInputLine, "TInputLine", &TInputLine::Build};

TObject* TInputLine::Build(TStream& s) { return new TInputLine(s); }

const TStreamRec* TInputLine::GetStreamRec() const { return &RInputLine; }

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, maxInputLineLength)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
  // HandleEvent takes pasted text, so the mask has to let evPaste through.
  EventMask |= evPaste;
}

TInputLine::TInputLine(TStream& s) : TView(s) {
  // The fields are read in the order in which Store writes them; a change to one side needs the
  // same change in the other.
  MaxLen = s.ReadU16();
  CurPos = s.ReadU16();
  FirstPos = s.ReadU16();
  SelStart = s.ReadU16();
  SelEnd = s.ReadU16();
  std::string stored = s.ReadStr();
  if (MaxLen > maxInputLineLength) {
    s.Error(stGetError, 0);
    MaxLen = maxInputLineLength;
  }
  if (!utf8_text::IsUtf8(stored)) {
    // The code page 437 form: each position counted one byte per character.
    for (int* pos : {&CurPos, &FirstPos, &SelStart, &SelEnd}) {
      // Converting just the characters before a position gives its byte offset in UTF-8. For the
      // bytes 0x82 'a' (é and a) position 2 becomes 3, as é takes two bytes.
      auto chars = std::min(static_cast<std::size_t>(*pos), stored.size());
      *pos = static_cast<int>(utf8_text::FromCp437(stored.substr(0, chars)).size());
    }
  }
  Data = input_text::Fitted(stored, MaxLen, static_cast<std::size_t>(ByteLimit()));
  // Needs the final Data, because fitting may have cut the text below a stored position.
  ClampPositions();
  // The anchor is not stored, so a later Shift move extends from the selection's start.
  anchor_ = SelStart;
}

void TInputLine::Store(TStream& s) const {
  TView::Store(s);
  for (int v : {MaxLen, CurPos, FirstPos, SelStart, SelEnd})
    s.WriteU16(static_cast<std::uint16_t>(v));
  s.WriteStr(Data);
}

void TInputLine::ClampPositions() {
  // Each position is first pulled into the text and then onto a character boundary. SelEnd is
  // raised last, so a reversed pair becomes an empty selection at SelStart.
  int len = static_cast<int>(Data.size());
  for (int* pos : {&CurPos, &FirstPos, &SelStart, &SelEnd}) {
    *pos = std::clamp(*pos, 0, len);
    *pos = static_cast<int>(input_text::Snap(Data, static_cast<std::size_t>(*pos)));
  }
  SelEnd = std::max(SelEnd, SelStart);
}

// Depends on MaxLen and not on the present text, so the record keeps its size while the user
// types.
std::size_t TInputLine::DataSize() { return static_cast<std::size_t>(ByteLimit()) + 1; }

void TInputLine::GetData(void* rec) {
  auto* out = static_cast<std::uint8_t*>(rec);
  // rec must have room for DataSize() bytes, whatever the length of the text.
  std::memset(out, 0, DataSize());
  out[0] = static_cast<std::uint8_t>(Data.size());
  std::memcpy(out + 1, Data.data(), Data.size());
}

void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const std::uint8_t*>(rec);
  // The length byte is capped first, so no more than ByteLimit() bytes of text are read from rec.
  std::size_t len = std::min<std::size_t>(in[0], static_cast<std::size_t>(ByteLimit()));
  Data = input_text::Fitted(std::string_view(reinterpret_cast<const char*>(in + 1), len), MaxLen,
                            static_cast<std::size_t>(ByteLimit()));
  SelectAll(true);
}

void TInputLine::SetText(std::string_view text) {
  Data = input_text::Fitted(text, MaxLen, static_cast<std::size_t>(ByteLimit()));
  CurPos = static_cast<int>(Data.size());
  // The anchor moves along with the empty selection, so a following Shift move starts at the end
  // of the text.
  SelStart = SelEnd = anchor_ = CurPos;
  ScrollToCursor();
  DrawView();
}

void TInputLine::SelectAll(bool enable) {
  CurPos = static_cast<int>(Data.size());
  SelStart = 0;
  SelEnd = enable ? CurPos : 0;
  // The anchor is the start of the text although the cursor is at its end: Shift+Left after
  // selecting all takes the last character out of the selection.
  anchor_ = 0;
  FirstPos = 0;
  ScrollToCursor();
  DrawView();
}

void TInputLine::ScrollToCursor() {
  // One cell at each end is kept for the arrow marks; the cursor stays inside the rest, with
  // the whole character under it (a wide one is not left cut by the right arrow's cell).
  int visible = std::max(Size.x - 2, 1);
  // The text may have become shorter than the old scroll position.
  FirstPos = std::clamp(FirstPos, 0, static_cast<int>(Data.size()));
  if (CurPos < FirstPos) FirstPos = CurPos;
  auto first = static_cast<std::size_t>(FirstPos);
  auto cursor = static_cast<std::size_t>(CurPos);
  // At the end the cursor takes a cell of its own.
  std::size_t end = cursor < Data.size() ? input_text::Next(Data, cursor) : cursor;
  int columns = input_text::Columns(Data, first, end) + (end == cursor ? 1 : 0);
  // Dropping characters at the left one by one: a line is at most 255 bytes.
  while (first < cursor && columns > visible) {
    std::size_t next = input_text::Next(Data, first);
    columns -= input_text::Columns(Data, first, next);
    first = next;
  }
  FirstPos = static_cast<int>(first);
}

TPalette* TInputLine::GetPalette() const {
  static TPalette palette(CInputLine);
  return &palette;
}

void TInputLine::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor((State & sfFocused) ? 2 : 1));
  TDrawBuffer b;
  // Blanks the whole row first, so nothing stale remains behind a short text or in an arrow's
  // cell.
  b.MoveChar(0, ' ', color, Size.x);
  const int visible = Size.x - 2;
  const std::string_view shown = std::string_view(Data).substr(static_cast<std::size_t>(FirstPos));
  // A wide character cut by the right arrow's cell shows as a blank.
  if (visible > 0) b.MoveUtf8(1, shown, color, Size.x - 1);
  auto arrow = static_cast<std::uint8_t>(GetColor(4));
  if (FirstPos > 0) b.MoveChar(0, inputLeftArrow, arrow, 1);
  if (grapheme::TextWidth(shown) > visible) b.MoveChar(Size.x - 1, inputRightArrow, arrow, 1);
  // Columns count from the first shown character. A position scrolled off at the left gives 0, so
  // a selection that begins there is highlighted from the first visible cell.
  auto column = [&](int pos) {
    return pos <= FirstPos ? 0
                           : input_text::Columns(Data, static_cast<std::size_t>(FirstPos),
                                                 static_cast<std::size_t>(pos));
  };
  if ((State & sfFocused) && SelStart < SelEnd) {
    int from = column(SelStart);
    int to = std::min(column(SelEnd), visible);
    // The zero character changes the colour and keeps the text already in the buffer. With
    // FirstPos 3, the selection [1, 6) and one column per character, from is 0 and to is 3, so
    // cells 1 to 3 are coloured.
    if (from < to) b.MoveChar(from + 1, 0, static_cast<std::uint8_t>(GetColor(3)), to - from);
  }
  WriteLine(0, 0, Size.x, Size.y, b);
  SetCursor(column(CurPos) + 1, 0);
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Activation matters only to the line that is selected in its owner. SelectAll redraws by
  // itself, while a change of focus needs the DrawView below for its colour.
  if (aState == sfSelected || (aState == sfActive && (State & sfSelected)))
    SelectAll(enable);
  else if (aState == sfFocused)
    DrawView();
}
