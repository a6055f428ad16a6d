// Where the cursor can go: characters, words, lines and columns of the text.
#include <algorithm>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_clusters.h"
#include "platform/editors/text_model.h"
#include "platform/editors/text_search.h"
#include "runtime/utf8_text.h"
#include "runtime/word_chars.h"

namespace {
// A column already on a stop goes on to the next one, so a tab is at least one column wide.
int NextTabStop(int column) { return (column / tabWidth + 1) * tabWidth; }

// The columns a cluster of a UTF-8 line takes when it starts at column.
int Advance(std::string_view cluster, int column) {
  return cluster == "\t" ? NextTabStop(column) : column + text_clusters::Width(cluster);
}
}  // namespace

// Needs from <= to. Only a range that straddles the gap is copied, and that copy overwrites
// piece_, so a caller must be done with one view before it asks for another.
std::string_view TTextModel::Piece(std::size_t from, std::size_t to) const {
  std::string_view front = buffer_.Front();
  if (to <= front.size()) return front.substr(from, to - from);
  if (from >= front.size()) return buffer_.Back().substr(from - front.size(), to - from);
  piece_ = buffer_.Copy(from, to - from);
  return piece_;
}

// The piece leaves out the line's break, so an offset at or past its size stands on the line end.
// Callers test for that before they ask about clusters.
std::string_view TTextModel::LineAround(std::size_t pos, std::size_t& start) const {
  std::size_t line = buffer_.LineOf(pos);
  start = buffer_.LineStart(line);
  return Piece(start, buffer_.LineEnd(line));
}

// Moves back, never forward: in "a\r\nb" position 2 becomes 1, and a position inside a cluster
// becomes the cluster's start. Clamping comes first so that the later steps only see positions
// within the text.
std::size_t TTextModel::Snap(std::size_t pos) const {
  pos = std::min(pos, Length());
  if (buffer_.InsideBreak(pos)) return pos - 1;
  if (!utf8_) return pos;
  std::size_t start;
  std::string_view line = LineAround(pos, start);
  if (pos - start >= line.size() || text_clusters::IsBoundary(line, pos - start)) return pos;
  return start + text_clusters::Before(line, pos - start);
}

std::size_t TTextModel::NextChar(std::size_t pos) const {
  if (pos >= Length()) return Length();
  // lineEnd is the length of the break at pos in bytes, not a position; zero means there is no
  // break here.
  if (std::size_t lineEnd = buffer_.BreakLengthAt(pos)) return pos + lineEnd;
  if (!utf8_) return pos + 1;
  std::size_t start;
  std::string_view line = LineAround(pos, start);
  if (pos - start >= line.size()) return pos + 1;
  return start + text_clusters::End(line, pos - start);
}

std::size_t TTextModel::PrevChar(std::size_t pos) const {
  if (pos == 0) return 0;
  pos = std::min(pos, Length());
  if (pos >= 2 && buffer_.At(pos - 1) == '\n' && buffer_.At(pos - 2) == '\r') return pos - 2;
  // An LF before pos belongs to the line above, so the line of pos would hold nothing to step back
  // over.
  if (!utf8_ || buffer_.At(pos - 1) == '\n') return pos - 1;
  std::size_t start = LineStartAt(pos);
  return start + text_clusters::Before(Piece(start, pos), pos - start);
}

bool TTextModel::WordCharAt(std::size_t pos) const {
  if (pos >= Length()) return false;
  if (!utf8_) return TTextSearch::IsWordChar(buffer_.At(pos));
  char bytes[4];
  std::size_t n = std::min<std::size_t>(4, Length() - pos);
  // Read byte by byte because the gap may lie inside the character. Four bytes are enough for any
  // UTF-8 character, and only the first code point of a cluster decides.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(buffer_.At(pos + i));
  char32_t cp;
  return utf8_text::Decode({bytes, n}, cp) > 0 && word_chars::IsWordChar(cp);
}

bool TTextModel::WordCharBefore(std::size_t pos) const {
  if (pos == 0) return false;
  return utf8_ ? WordCharAt(PrevChar(pos)) : TTextSearch::IsWordChar(buffer_.At(pos - 1));
}

std::size_t TTextModel::NextWord(std::size_t pos) const {
  // In "ab  cd" position 0 first runs to 2, the end of the word, and then to 4. Started at 2, only
  // the second loop moves. With no further word the result is the end of the text.
  std::size_t len = Length();
  while (pos < len && WordCharAt(pos)) pos = NextChar(pos);
  while (pos < len && !WordCharAt(pos)) pos = NextChar(pos);
  return pos;
}

// In "ab  cd" position 5 gives 4, the start of its own word, while 4 skips the blanks back to 2
// and then the word to 0.
std::size_t TTextModel::PrevWord(std::size_t pos) const {
  while (pos > 0 && !WordCharBefore(pos)) pos = PrevChar(pos);
  while (pos > 0 && WordCharBefore(pos)) pos = PrevChar(pos);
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
  std::size_t start = LineStartAt(pos);
  if (utf8_) {
    std::string_view line = Piece(start, pos);
    for (std::size_t at = 0; at < line.size();) {
      // An ASCII character before another one (or the end) is a cluster of one column, but a
      // tab: most lines are all such, and the cursor's column is asked for at every key.
      auto byte = static_cast<unsigned char>(line[at]);
      // The next byte has to be looked at too: a combining mark after the letter is not ASCII and
      // would belong to the same cluster.
      if (byte < 0x80 && byte != '\t' &&
          (at + 1 == line.size() || static_cast<unsigned char>(line[at + 1]) < 0x80)) {
        ++column;
        ++at;
        continue;
      }
      std::size_t end = text_clusters::End(line, at);
      column = Advance(line.substr(at, end - at), column);
      at = end;
    }
    return column;
  }
  buffer_.Scan(start, pos, [&](std::uint8_t c) {
    column = c == '\t' ? NextTabStop(column) : column + 1;
    return true;
  });
  return column;
}

std::size_t TTextModel::PosAt(std::size_t line, int column) const {
  // A line number past the end means the last line.
  line = std::min(line, LineCount() - 1);
  int at = 0;
  std::size_t start = buffer_.LineStart(line);
  if (utf8_) {
    // A column inside a wide character gives the character's start.
    std::string_view text = Piece(start, buffer_.LineEnd(line));
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text_clusters::End(text, pos);
      int next = Advance(text.substr(pos, end - pos), at);
      // A tab that would end beyond column is not entered, so each column inside it gives the
      // tab's start. A column past the line's end gives the line's end, before its break.
      if (next > column) break;
      at = next;
      pos = end;
    }
    return start + pos;
  }
  return buffer_.Scan(start, buffer_.LineEnd(line), [&](std::uint8_t c) {
    int next = c == '\t' ? NextTabStop(at) : at + 1;
    // Refusing the character ends the scan there, under the same rule as in the UTF-8 loop.
    if (next > column) return false;
    at = next;
    return true;
  });
}

std::pair<std::size_t, std::size_t> TTextModel::WordAt(std::size_t pos) const {
  pos = utf8_ ? Snap(pos) : std::min(pos, Length());
  // Looking at both sides lets a position just behind a word find it: in "ab cd" position 2 gives
  // [0, 2).
  if (!WordCharAt(pos) && !WordCharBefore(pos)) return {pos, pos};
  std::size_t first = pos;
  while (first > 0 && WordCharBefore(first)) first = PrevChar(first);
  std::size_t last = pos;
  while (last < Length() && WordCharAt(last)) last = NextChar(last);
  return {first, last};
}
