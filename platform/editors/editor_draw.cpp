// Drawing the text: each line from the index, tabs to the next stop, the selection in the
// selected colour.
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/editors/editor.h"
#include "runtime/grapheme.h"

void TEditor::Draw() { DrawLines(0, Size.y); }

void TEditor::DrawLines(int first, int count) {
  std::uint16_t colors = GetColor(0x0201);
  auto normal = static_cast<std::uint8_t>(colors & 0xFF);
  auto selected = static_cast<std::uint8_t>(colors >> 8);
  TDrawBuffer b;
  const int width = std::min(Size.x, TDrawBuffer::Capacity());
  for (int y = first; y < first + count; ++y) {
    std::fill_n(b.Cells(width), width, TScreenCell{' ', normal});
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
  TScreenCell* cells = b.Cells(std::min(Size.x, TDrawBuffer::Capacity()));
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

namespace {

// A row of a UTF-8 line reads only the bytes up to its right edge, a window at a time, so
// a line of many megabytes costs a row no more than its shown part. A cluster is found
// whole in a window as long as this many bytes follow its start there (its longest form
// and the character after it, which ends it).
constexpr std::size_t kClusterSlack = grapheme::kMaxClusterBytes + 8;
constexpr std::size_t kSkipWindowBytes = 4096;

// The bytes of [from, to) in one piece: a view into the buffer, or a copy in scratch where
// the gap lies inside.
std::string_view Window(const TTextBuffer& t, std::size_t from, std::size_t to,
                        std::string& scratch) {
  const std::string_view front = t.Front();
  if (to <= front.size()) return front.substr(from, to - from);
  if (from >= front.size()) return t.Back().substr(from - front.size(), to - from);
  scratch = t.Copy(from, to - from);
  return scratch;
}

struct TClusterAt {
  std::size_t pos;
  int column;
};

// The first cluster of the line [start, end) that reaches past column left, where drawing
// starts (end when the line ends before it). A cut cluster is taken whole, so a wide
// character under the left edge is drawn (as a blank) from its start.
TClusterAt FirstShownCluster(const TTextBuffer& t, std::size_t start, std::size_t end, int left,
                             std::string& scratch) {
  std::size_t pos = start;
  int column = 0;
  while (pos < end) {
    const std::size_t windowEnd = std::min(end, pos + kSkipWindowBytes);
    const std::string_view w = Window(t, pos, windowEnd, scratch);
    const std::size_t sure = windowEnd == end ? w.size() : w.size() - kClusterSlack;
    std::size_t at = 0;
    while (at < sure) {
      const auto byte = static_cast<unsigned char>(w[at]);
      std::size_t next = at + 1;
      int nextColumn = column + 1;
      if (byte == '\t') {
        nextColumn = (column / tabWidth + 1) * tabWidth;
      } else if (byte < 0x20 || byte >= 0x7F ||
                 (next < w.size() && static_cast<unsigned char>(w[next]) >= 0x80)) {
        // Printable ASCII before more ASCII is a cell of its own (most text); the rest is
        // measured by clusters.
        next = grapheme::ClusterEnd(w, at);
        nextColumn = column + grapheme::ClusterWidth(w.substr(at, next - at));
      }
      if (nextColumn > left) return {pos + at, column};
      at = next;
      column = nextColumn;
    }
    pos += at;
  }
  return {end, column};
}

}  // namespace

void TEditor::FormatUtf8Line(TDrawBuffer& b, std::size_t line, std::uint8_t normal,
                             std::uint8_t selected) const {
  const TTextBuffer& t = text_.Text();
  const std::size_t selStart = text_.SelStart();
  const std::size_t selEnd = text_.SelEnd();
  const std::size_t end = t.LineEnd(line);
  const int left = Delta.x;
  const int right = Delta.x + Size.x;
  TScreenCell* cells = b.Cells(std::min(Size.x, TDrawBuffer::Capacity()));
  std::string scratch;
  const TClusterAt first = FirstShownCluster(t, t.LineStart(line), end, left, scratch);
  // Every cluster takes a column or more, so the row shows no more clusters than its width
  // and the one cut by its left edge.
  const std::size_t shownEnd =
      std::min(end, first.pos + (static_cast<std::size_t>(Size.x) + 2) * kClusterSlack);
  const std::string_view text = Window(t, first.pos, shownEnd, scratch);
  int column = first.column;
  std::size_t at = 0;
  // Runs of characters in one colour up to a tab, each drawn by clusters and widths; a
  // wide character cut by either edge of the view shows as a blank.
  while (at < text.size() && column < right) {
    const std::size_t pos = first.pos + at;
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
    if (edge > pos && edge - first.pos < stop) stop = edge - first.pos;
    column += b.MoveUtf8(column - left, text.substr(at, stop - at), attr, Size.x);
    at = stop;
  }
  // A selected line end shows as one selected cell after the line.
  if (first.pos + at >= end && end < t.Length() && end >= selStart && end < selEnd &&
      column >= left && column < right)
    cells[column - left] = {' ', selected};
}

TPalette* TEditor::GetPalette() const {
  static TPalette palette(CEditor);
  return &palette;
}
