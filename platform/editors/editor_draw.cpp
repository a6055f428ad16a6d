// Drawing the text: each line from the index, tabs to the next stop, the selection in the
// selected colour.
#include <algorithm>

#include "platform/editors/editor.h"

void TEditor::Draw() { DrawLines(0, Size.y); }

void TEditor::DrawLines(int first, int count) {
  std::uint16_t colors = GetColor(0x0201);
  auto normal = static_cast<std::uint8_t>(colors & 0xFF);
  auto selected = static_cast<std::uint8_t>(colors >> 8);
  TDrawBuffer b;
  const int width = std::min(Size.x, TDrawBuffer::Capacity());
  for (int y = first; y < first + count; ++y) {
    std::fill_n(b.Data(), width, TScreenCell{' ', normal});
    auto line = static_cast<std::size_t>(Delta.y + y);
    if (line >= text_.LineCount()) {
    } else if (text_.Utf8()) {
      FormatUtf8Line(b, line, normal, selected);
    } else {
      FormatLine(b, line, normal, selected);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TEditor::FormatLine(TDrawBuffer& b, std::size_t line, std::uint8_t normal,
                         std::uint8_t selected) const {
  const TTextBuffer& t = text_.Text();
  const std::size_t selStart = text_.SelStart();
  const std::size_t selEnd = text_.SelEnd();
  const std::size_t start = t.LineStart(line);
  const std::size_t end = t.LineEnd(line);
  const int left = Delta.x;
  const int right = Delta.x + Size.x;
  TScreenCell* cells = b.Data();
  int column = 0;
  std::size_t pos = start;
  std::size_t stop = t.Scan(start, end, [&](std::uint8_t c) {
    std::uint8_t attr = pos >= selStart && pos < selEnd ? selected : normal;
    ++pos;
    if (c != '\t') {
      if (column >= left) cells[column - left] = {c, attr};
      ++column;
    } else {
      for (int tabStop = (column / tabWidth + 1) * tabWidth; column < tabStop && column < right;
           ++column)
        if (column >= left) cells[column - left] = {' ', attr};
    }
    return column < right;
  });
  // A selected line end shows as one selected cell after the line.
  if (stop == end && end < t.Length() && end >= selStart && end < selEnd && column >= left &&
      column < right)
    cells[column - left] = {' ', selected};
}

void TEditor::FormatUtf8Line(TDrawBuffer& b, std::size_t line, std::uint8_t normal,
                             std::uint8_t selected) const {
  const TTextBuffer& t = text_.Text();
  const std::size_t selStart = text_.SelStart();
  const std::size_t selEnd = text_.SelEnd();
  const std::size_t start = t.LineStart(line);
  const std::size_t end = t.LineEnd(line);
  const int left = Delta.x;
  const int right = Delta.x + Size.x;
  TScreenCell* cells = b.Data();
  const std::string text = t.Copy(start, end - start);
  int column = 0;
  std::size_t at = 0;
  // Runs of characters in one colour up to a tab, each drawn by clusters and widths; a
  // wide character cut by either edge of the view shows as a blank.
  while (at < text.size() && column < right) {
    const std::size_t pos = start + at;
    const bool inSelection = pos >= selStart && pos < selEnd;
    const std::uint8_t attr = inSelection ? selected : normal;
    if (text[at] == '\t') {
      for (int tabStop = (column / tabWidth + 1) * tabWidth; column < tabStop && column < right;
           ++column)
        if (column >= left) cells[column - left] = {' ', attr};
      ++at;
      continue;
    }
    std::size_t stop = std::min(text.find('\t', at), text.size());
    const std::size_t edge = inSelection ? selEnd : selStart;
    if (edge > pos && edge - start < stop) stop = edge - start;
    column += b.MoveUtf8(column - left, std::string_view(text).substr(at, stop - at), attr, Size.x);
    at = stop;
  }
  // A selected line end shows as one selected cell after the line.
  if (at >= text.size() && end < t.Length() && end >= selStart && end < selEnd && column >= left &&
      column < right)
    cells[column - left] = {' ', selected};
}

TPalette* TEditor::GetPalette() const {
  static TPalette palette(CEditor);
  return &palette;
}
