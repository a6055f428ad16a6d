/*
 * Composes one row of screen cells from CP437 bytes, finished cells or UTF-8 text. Cells are
 * blanked lazily, ready_ marking how far that has gone, so a writer first reaches the cells it
 * needs, then stores what falls inside 0..maxViewWidth, and last mends wide characters cut at the
 * edges of its span. Writes that change only attributes skip the mending.
 */
#include "platform/core/draw_buffer.h"

#include <algorithm>

#include "platform/core/cell_row.h"
#include "platform/core/cluster_table.h"
#include "runtime/grapheme.h"
#include "runtime/utf8_text.h"

// Counts bytes without the tildes that toggle highlighting: "~F~ile" is 6 - 2 = 4.
int CStrLen(std::string_view text) {
  return static_cast<int>(text.size() -
                          static_cast<std::size_t>(std::count(text.begin(), text.end(), '~')));
}

TDrawBuffer::TDrawBuffer() = default;

void TDrawBuffer::Blank(int count) const {
  // Mend may ask for one cell past the buffer; the clamp drops it. The fill starts at ready_ so
  // that cells already written survive.
  count = std::min(count, maxViewWidth);
  static const TScreenCell blank{' ', 0x07};
  std::fill(cells_.at + ready_, cells_.at + count, blank);
  ready_ = std::max(ready_, count);
}

// The cells a text or a count of them from indent may write.
void TDrawBuffer::ReachText(int indent, std::size_t length) {
  // The length is cut to the room left while still a size_t, so a huge text cannot overflow the
  // int sum.
  std::size_t room = static_cast<std::size_t>(maxViewWidth - std::clamp(indent, 0, maxViewWidth));
  Reach(std::max(indent, 0) + static_cast<int>(std::min(length, room)));
}

// The neighbours on both sides are read: reached too.
void TDrawBuffer::Mend(int from, int to) {
  Reach(to + 1);
  MendSpan(cells_.at, maxViewWidth, from, to);
}

void TDrawBuffer::MoveChar(int indent, std::uint8_t c, std::uint8_t attr, int count) {
  int from = std::max(indent, 0), to = std::min(indent + count, maxViewWidth);
  Reach(to);
  for (int i = from; i < to; ++i) {
    // Zero for c or attr means keep that part of the cell; with c zero no glyph is replaced, so
    // nothing needs mending.
    if (c) cells_.at[i].SetCp437(c);
    if (attr) cells_.at[i].attr = attr;
  }
  if (c) Mend(from, to);
}

// Returns the cells written, not the text's length: "abcde" at indent -2 loses two characters,
// fills cells 0 to 2 and returns 3.
int TDrawBuffer::MoveStr(int indent, std::string_view str, std::uint8_t attr) {
  ReachText(indent, str.size());
  int written = 0;
  for (std::size_t k = 0; k < str.size(); ++k) {
    int i = indent + static_cast<int>(k);
    if (i >= maxViewWidth) break;
    if (i < 0) continue;
    cells_.at[i].SetCp437(static_cast<std::uint8_t>(str[k]));
    if (attr) cells_.at[i].attr = attr;
    ++written;
  }
  Mend(std::max(indent, 0), std::max(indent, 0) + written);
  return written;
}

// Plain text takes the low byte of attrs, text between tildes the high byte; a tilde uses no
// column. With 0x1F70, "~F~ile" shows F in 0x1F and the rest in 0x70. The whole cell is replaced,
// so a zero attribute does not keep the old one here.
int TDrawBuffer::MoveCStr(int indent, std::string_view str, std::uint16_t attrs) {
  ReachText(indent, str.size());
  bool highlight = false;
  int i = indent;
  int written = 0;
  for (char c : str) {
    if (c == '~') {
      highlight = !highlight;
      continue;
    }
    if (i >= maxViewWidth) break;
    if (i >= 0) {
      cells_.at[i] = TScreenCell(static_cast<std::uint8_t>(c),
                                 static_cast<std::uint8_t>(highlight ? attrs >> 8 : attrs & 0xFF));
      ++written;
    }
    ++i;
  }
  Mend(std::max(indent, 0), std::max(indent, 0) + written);
  return written;
}

void TDrawBuffer::MoveBuf(int indent, const std::uint8_t* chars, std::uint8_t attr, int count) {
  ReachText(indent, static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= maxViewWidth) break;
    if (i < 0) continue;
    cells_.at[i].SetCp437(chars[k]);
    if (attr) cells_.at[i].attr = attr;
  }
  Mend(std::max(indent, 0), std::min(indent + count, maxViewWidth));
}

void TDrawBuffer::MoveCells(int indent, const TScreenCell* cells, int count) {
  ReachText(indent, static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= maxViewWidth) break;
    if (i >= 0) cells_.at[i] = cells[k];
  }
  Mend(std::max(indent, 0), std::min(indent + count, maxViewWidth));
}

void TDrawBuffer::PutChar(int indent, std::uint8_t c) {
  if (indent < 0 || indent >= maxViewWidth) return;
  Reach(indent + 1);
  cells_.at[indent].SetCp437(c);
  Mend(indent, indent + 1);
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (indent < 0 || indent >= maxViewWidth) return;
  // Must come before the store, or a later blanking of this cell would overwrite the attribute.
  Reach(indent + 1);
  cells_.at[indent].attr = attr;
}

namespace {

// The glyph a cell holds for what a cluster shows as: its one code point, or its text in the
// cluster table (its first code point when the table is full).
std::uint32_t GlyphOf(const grapheme::TShown& shown) {
  char32_t first = 0;
  int n = utf8_text::Decode(shown.utf8, first);
  if (n > 0 && static_cast<std::size_t>(n) == shown.utf8.size()) return first;
  // kCluster marks the value as a table index rather than a code point.
  if (auto index = cluster_table::Enter(shown.utf8)) return TScreenCell::kCluster | *index;
  return n > 0 ? first : U'?';
}

}  // namespace

int TDrawBuffer::MoveUtf8(int indent, std::string_view utf8, std::uint8_t attr, int limit) {
  return MoveUtf8From(indent, utf8, 0, attr, limit);
}

// Draws the text as if scrolled left by skip columns; limit is a buffer column, not a count.
// Clusters left of indent are still measured, to keep the columns right. At indent 0 with skip 1,
// a wide character followed by "a" leaves a blank in cell 0, puts "a" in cell 1 and returns 2, the
// columns from indent to where the text stopped.
int TDrawBuffer::MoveUtf8From(int indent, std::string_view utf8, int skip, std::uint8_t attr,
                              int limit) {
  limit = std::min(limit, maxViewWidth);
  const int left = std::max(indent, 0);
  int column = indent - skip;  // where the cluster at pos lands
  int from = -1, to = -1;      // the cells written
  auto put = [&](int i, TScreenCell cell) {
    Reach(i + 1);
    if (attr == 0) cell.attr = cells_.at[i].attr;
    cells_.at[i] = cell;
    if (from < 0) from = i;
    to = i + 1;
  };
  for (std::size_t pos = 0; pos < utf8.size() && column < limit;) {
    // Printable ASCII before more ASCII is a cluster of its own: most text takes this way.
    auto byte = static_cast<unsigned char>(utf8[pos]);
    // A following byte of 0x80 or more may start a combining mark that belongs to this letter, so
    // that case takes the cluster path.
    bool plain = byte >= 0x20 && byte < 0x7F &&
                 (pos + 1 == utf8.size() || static_cast<unsigned char>(utf8[pos + 1]) < 0x80);
    if (plain) {
      if (column >= left) put(column, TScreenCell::OfGlyph(byte, attr));
      ++column;
      ++pos;
      continue;
    }
    std::size_t end = grapheme::ClusterEnd(utf8, pos);
    grapheme::TShown shown = grapheme::Shown(utf8.substr(pos, end - pos));
    if (column >= left && column + shown.width <= limit) {
      std::uint32_t glyph = GlyphOf(shown);
      put(column,
          TScreenCell::OfGlyph(shown.width == 2 ? glyph | TScreenCell::kWide : glyph, attr));
      if (shown.width == 2) {
        put(column + 1, TScreenCell::Tail(attr));
        // With attr zero the tail would otherwise keep whatever attribute its own cell had.
        cells_.at[column + 1].attr =
            cells_.at[column].attr;  // the terminal shows both halves in one
      }
    } else {
      // Cut by an edge: its columns inside show blanks, never half a glyph.
      for (int c = std::max(column, left); c < std::min(column + shown.width, limit); ++c)
        put(c, TScreenCell::OfGlyph(U' ', attr));
    }
    column += shown.width;
    pos = end;
  }
  // from is still -1 when no cell was written, for example when the whole text was skipped.
  if (from >= 0) Mend(from, to);
  return std::max(column - indent, 0);
}
