// Drawing the text: each line from the index, tabs to the next stop, the selection in the
// selected colour.
#include "platform/editors/editor.h"

void TEditor::Draw() {
  std::uint16_t colors = GetColor(0x0201);
  auto normal = static_cast<std::uint8_t>(colors & 0xFF);
  auto selected = static_cast<std::uint8_t>(colors >> 8);
  TDrawBuffer b;
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, ' ', normal, Size.x);
    auto line = static_cast<std::size_t>(Delta.y + y);
    if (line < text_.LineCount()) FormatLine(b, line, normal, selected);
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TEditor::FormatLine(TDrawBuffer& b, std::size_t line, std::uint8_t normal,
                         std::uint8_t selected) const {
  const TTextBuffer& t = text_.Text();
  std::size_t selStart = text_.SelStart();
  std::size_t selEnd = text_.SelEnd();
  std::size_t pos = t.LineStart(line);
  std::size_t end = t.LineEnd(line);
  int right = Delta.x + Size.x;
  int column = 0;
  auto put = [&](int col, std::uint8_t c, std::uint8_t attr) {
    if (col >= Delta.x && col < right) {
      b.PutChar(col - Delta.x, c);
      b.PutAttribute(col - Delta.x, attr);
    }
  };
  for (; pos < end && column < right; ++pos) {
    std::uint8_t attr = pos >= selStart && pos < selEnd ? selected : normal;
    std::uint8_t c = t.At(pos);
    if (c == '\t') {
      int stop = (column / tabWidth + 1) * tabWidth;
      while (column < stop) put(column++, ' ', attr);
    } else {
      put(column++, c, attr);
    }
  }
  // A selected line end shows as one selected cell after the line.
  if (pos == end && end < t.Length() && end >= selStart && end < selEnd) put(column, ' ', selected);
}

TPalette* TEditor::GetPalette() const {
  static TPalette palette(CEditor);
  return &palette;
}
