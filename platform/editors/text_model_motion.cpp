// Where the cursor can go: characters, words, lines and columns of the text.
#include <algorithm>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_model.h"
#include "platform/editors/text_search.h"

namespace {
// The result lies beyond column even when column is on a stop: with a width of 8, 3 gives 8 and 8
// gives 16.
int NextTabStop(int column) { return (column / tabWidth + 1) * tabWidth; }
}

std::size_t TTextModel::Snap(std::size_t pos) const {
  pos = std::min(pos, Length());
  return buffer_.InsideBreak(pos) ? pos - 1 : pos;
}

std::size_t TTextModel::NextChar(std::size_t pos) const {
  if (pos >= Length()) return Length();
  // The minimum of 1 guarantees progress where no break starts, which the second loop in NextWord
  // needs to end.
  return pos + std::max<std::size_t>(1, buffer_.BreakLengthAt(pos));
}

std::size_t TTextModel::PrevChar(std::size_t pos) const {
  if (pos == 0) return 0;
  pos = std::min(pos, Length());
  if (pos >= 2 && buffer_.At(pos - 1) == '\n' && buffer_.At(pos - 2) == '\r') return pos - 2;
  return pos - 1;
}

// Skips the rest of a word, then all that separates it from the next, line breaks included: in
// "ab, cd", 0 gives 4.
std::size_t TTextModel::NextWord(std::size_t pos) const {
  std::size_t len = Length();
  while (pos < len && TTextSearch::IsWordChar(buffer_.At(pos))) ++pos;
  while (pos < len && !TTextSearch::IsWordChar(buffer_.At(pos))) pos = NextChar(pos);
  return pos;
}

std::size_t TTextModel::PrevWord(std::size_t pos) const {
  while (pos > 0 && !TTextSearch::IsWordChar(buffer_.At(pos - 1))) pos = PrevChar(pos);
  while (pos > 0 && TTextSearch::IsWordChar(buffer_.At(pos - 1))) --pos;
  return pos;
}

std::size_t TTextModel::LineStartAt(std::size_t pos) const {
  return buffer_.LineStart(buffer_.LineOf(pos));
}

std::size_t TTextModel::LineEndAt(std::size_t pos) const {
  return buffer_.LineEnd(buffer_.LineOf(pos));
}

std::size_t TTextModel::NextLineStart(std::size_t pos) const {
  std::size_t line = buffer_.LineOf(pos);
  return line + 1 < LineCount() ? buffer_.LineStart(line + 1) : Length();
}

int TTextModel::ColumnOf(std::size_t pos) const {
  int column = 0;
  buffer_.Scan(LineStartAt(pos), pos, [&](std::uint8_t c) {
    column = c == '\t' ? NextTabStop(column) : column + 1;
    return true;
  });
  return column;
}

// Finds the last position in the line whose column does not exceed the one asked for. A column
// inside a tab gives the tab itself, and one past the text gives the line end: with tabs of 8,
// column 5 of a line starting with a tab is the line start.
std::size_t TTextModel::PosAt(std::size_t line, int column) const {
  line = std::min(line, LineCount() - 1);
  int at = 0;
  return buffer_.Scan(buffer_.LineStart(line), buffer_.LineEnd(line), [&](std::uint8_t c) {
    int next = c == '\t' ? NextTabStop(at) : at + 1;
    if (next > column) return false;
    at = next;
    return true;
  });
}

// A position just after a word belongs to it too: in "ab cd", 2 gives {0, 2}. With no word
// character at pos or right before it, the range is empty.
std::pair<std::size_t, std::size_t> TTextModel::WordAt(std::size_t pos) const {
  pos = std::min(pos, Length());
  auto word = [this](std::size_t i) { return TTextSearch::IsWordChar(buffer_.At(i)); };
  if (!(pos < Length() && word(pos)) && !(pos > 0 && word(pos - 1))) return {pos, pos};
  std::size_t first = pos;
  while (first > 0 && word(first - 1)) --first;
  std::size_t last = pos;
  while (last < Length() && word(last)) ++last;
  return {first, last};
}
