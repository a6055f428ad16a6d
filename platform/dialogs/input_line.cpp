// The input line's text, data record, stored form and drawing; editing is in
// input_line_edit.cpp.
#include "platform/dialogs/input_line.h"

#include <algorithm>
#include <cstring>

#include "platform/dialogs/dialogs_const.h"

const TStreamRec RInputLine{otInputLine, "TInputLine", &TInputLine::Build};

TObject* TInputLine::Build(TStream& s) { return new TInputLine(s); }

const TStreamRec* TInputLine::GetStreamRec() const { return &RInputLine; }

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, maxInputLineLength)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evPaste;
}

TInputLine::TInputLine(TStream& s) : TView(s) {
  MaxLen = s.ReadU16();
  CurPos = s.ReadU16();
  FirstPos = s.ReadU16();
  SelStart = s.ReadU16();
  SelEnd = s.ReadU16();
  Data = s.ReadStr();
  if (MaxLen > maxInputLineLength) {
    s.Error(stGetError, 0);
    MaxLen = maxInputLineLength;
  }
  if (static_cast<int>(Data.size()) > MaxLen) Data.resize(static_cast<std::size_t>(MaxLen));
  ClampPositions();
  anchor_ = SelStart;
}

void TInputLine::Store(TStream& s) const {
  TView::Store(s);
  for (int v : {MaxLen, CurPos, FirstPos, SelStart, SelEnd})
    s.WriteU16(static_cast<std::uint16_t>(v));
  s.WriteStr(Data);
}

void TInputLine::ClampPositions() {
  int len = static_cast<int>(Data.size());
  CurPos = std::clamp(CurPos, 0, len);
  FirstPos = std::clamp(FirstPos, 0, len);
  SelStart = std::clamp(SelStart, 0, len);
  SelEnd = std::clamp(SelEnd, SelStart, len);
}

std::size_t TInputLine::DataSize() { return static_cast<std::size_t>(MaxLen) + 1; }

void TInputLine::GetData(void* rec) {
  auto* out = static_cast<std::uint8_t*>(rec);
  std::memset(out, 0, DataSize());
  out[0] = static_cast<std::uint8_t>(Data.size());
  std::memcpy(out + 1, Data.data(), Data.size());
}

void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const std::uint8_t*>(rec);
  std::size_t len = std::min<std::size_t>(in[0], static_cast<std::size_t>(MaxLen));
  Data.assign(reinterpret_cast<const char*>(in + 1), len);
  SelectAll(true);
}

void TInputLine::SetText(std::string_view text) {
  Data = std::string(text.substr(0, static_cast<std::size_t>(MaxLen)));
  CurPos = static_cast<int>(Data.size());
  SelStart = SelEnd = anchor_ = CurPos;
  ScrollToCursor();
  DrawView();
}

void TInputLine::SelectAll(bool enable) {
  CurPos = static_cast<int>(Data.size());
  SelStart = 0;
  SelEnd = enable ? CurPos : 0;
  anchor_ = 0;
  FirstPos = 0;
  ScrollToCursor();
  DrawView();
}

void TInputLine::ScrollToCursor() {
  // One cell at each end is kept for the arrow marks.
  int visible = std::max(Size.x - 2, 1);
  if (CurPos < FirstPos) FirstPos = CurPos;
  if (CurPos - FirstPos >= visible) FirstPos = CurPos - visible + 1;
  FirstPos = std::clamp(FirstPos, 0, static_cast<int>(Data.size()));
}

TPalette* TInputLine::GetPalette() const {
  static TPalette palette(CInputLine);
  return &palette;
}

void TInputLine::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor((State & sfFocused) ? 2 : 1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  int shown = std::max(0, std::min(Size.x - 2, static_cast<int>(Data.size()) - FirstPos));
  if (shown > 0)
    b.MoveBuf(1, reinterpret_cast<const std::uint8_t*>(Data.data()) + FirstPos, color, shown);
  auto arrow = static_cast<std::uint8_t>(GetColor(4));
  if (FirstPos > 0) b.MoveChar(0, inputLeftArrow, arrow, 1);
  if (static_cast<int>(Data.size()) - FirstPos > Size.x - 2)
    b.MoveChar(Size.x - 1, inputRightArrow, arrow, 1);
  if ((State & sfFocused) && SelStart < SelEnd) {
    int from = std::max(SelStart - FirstPos, 0);
    int to = std::min(SelEnd - FirstPos, Size.x - 2);
    if (from < to) b.MoveChar(from + 1, 0, static_cast<std::uint8_t>(GetColor(3)), to - from);
  }
  WriteLine(0, 0, Size.x, Size.y, b);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState == sfSelected || (aState == sfActive && (State & sfSelected)))
    SelectAll(enable);
  else if (aState == sfFocused)
    DrawView();
}
