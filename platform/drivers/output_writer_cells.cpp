// The output writer's cells: each run of one cell goes out written, erased or repeated,
// whichever is shortest.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/drivers/output_writer_row.h"
#include "runtime/control_sequences.h"

void TRowWriter::PutChanges(std::size_t limit) {
  lastToWrite_ = LastToWrite();
  for (int x = NextToWrite(0); x <= lastToWrite_ && out_.size() < limit;)
    x = NextToWrite(x + PutRun(x));
}

namespace {

// Four cells and their four flags, as two words and one: whether all of them are right.
bool FourRight(const TScreenCell* shown, const TScreenCell* next, const std::uint8_t* stale) {
  static_assert(sizeof(TScreenCell) == 4 && std::has_unique_object_representations_v<TScreenCell>,
                "cells compare as their bytes");
  std::uint64_t s[2], n[2];
  std::uint32_t flags;
  std::memcpy(s, shown, sizeof s);
  std::memcpy(n, next, sizeof n);
  std::memcpy(&flags, stale, sizeof flags);
  return ((s[0] ^ n[0]) | (s[1] ^ n[1]) | flags) == 0;
}

}  // namespace

// Most of a row an update writes is right already (a key changes a cell or two and shifts
// the rest): the right cells are passed four at a time.
int TRowWriter::NextToWrite(int x) const {
  const int w = ctx_.width;
  while (x + 4 <= w && FourRight(&shown_[static_cast<std::size_t>(x)], next_ + x,
                                 &stale_[static_cast<std::size_t>(x)]))
    x += 4;
  while (x < w && !NeedsWrite(x)) ++x;
  return x;
}

int TRowWriter::LastToWrite() const {
  int end = ctx_.width;
  while (end >= 4 && FourRight(&shown_[static_cast<std::size_t>(end - 4)], next_ + end - 4,
                               &stale_[static_cast<std::size_t>(end - 4)]))
    end -= 4;
  while (end > 0 && !NeedsWrite(end - 1)) --end;
  return end - 1;
}

bool TRowWriter::NeedsWrite(int x) const {
  auto i = static_cast<std::size_t>(x);
  return stale_[i] || shown_[i] != next_[x];
}

int TRowWriter::PutRun(int x) {
  int len = RunToWrite(x);
  switch (len < 2 ? TRunWay::cells : CheapestWay(x, len)) {
    case TRunWay::cells:
      for (int i = x; i < x + len; ++i) PutCell(i);
      return len;
    case TRunWay::erase:
      MoveTo(x, y_);
      SetBlankRendition(ctx_.renditions[next_[x].attr]);
      out_ += ansi::Csi(len, 'X');
      break;
    case TRunWay::repeat:
      MoveTo(x, y_);
      EmitGlyph(next_[x]);
      out_ += ansi::Csi(len - 1, 'b');
      paint_.Advance(len);
      Note();
      break;
  }
  for (int i = x; i < x + len; ++i) {
    shown_[static_cast<std::size_t>(i)] = next_[x];
    stale_[static_cast<std::size_t>(i)] = 0;
  }
  return len;
}

// The cells equal to the one at x from there on, up to the last that needs writing.
int TRowWriter::RunToWrite(int x) const {
  int len = 1;
  for (int i = x + 1; i < ctx_.width && next_[i] == next_[x]; ++i)
    if (NeedsWrite(i)) len = i - x + 1;
  return len;
}

// Erasing leaves the cursor where it was, so a change after the run costs a move more.
TRowWriter::TRunWay TRowWriter::CheapestWay(int x, int& len) const {
  int w = ctx_.width;
  const TScreenCell& cell = next_[x];
  TGlyphOut glyph = ctx_.glyphs.Of(cell);
  std::string_view text = glyph.Text();
  std::size_t asCells = text.size() * static_cast<std::size_t>(len);
  std::size_t erased = SIZE_MAX, repeated = SIZE_MAX;
  if (CanErase(next_[x])) {
    bool moreAfter = lastToWrite_ >= x + len;
    erased = ansi::Csi(len, 'X').size() + (moreAfter ? ansi::Csi(len, 'C').size() : 0);
  }
  // Beyond ASCII only where the terminal showed it repeats such a glyph: some (tmux among
  // them, under an entry that offers the repeat) repeat nothing else, and a run of box or
  // shade glyphs would come out one cell long. Never a line-drawing character, which is a
  // character set switched in and out.
  // Clear of the last two columns: terminals disagree on where a repeat into the last one
  // leaves the cursor, and some take one that ends next to it for one that filled it.
  // A run into them (a whole row of the desktop) is repeated up to them, and the cells
  // left go out as the next run.
  // Nor a cluster of several code points, of which terminals repeat only the last.
  bool ascii = text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80;
  bool repeatable = ascii || (ctx_.caps.repeatAnyGlyph && !cell.IsCluster() && !cell.IsWide() &&
                              !cell.IsWideTail());
  int clear = std::min(len, w - 2 - x);
  if (ctx_.caps.repeatChar && repeatable && !glyph.Acs() && clear >= 2)
    repeated = text.size() + ansi::Csi(clear - 1, 'b').size() +
               text.size() * static_cast<std::size_t>(len - clear);
  if (asCells <= std::min(erased, repeated)) return TRunWay::cells;
  if (erased < repeated) return TRunWay::erase;
  len = clear;
  return TRunWay::repeat;
}

// An erased cell has the background and nothing else: no underline, no reverse video
// (bold and blink do not show on a blank).
bool TRowWriter::CanErase(const TScreenCell& cell) const {
  return ctx_.caps.eraseChars && ctx_.caps.backColorErase && ShowsAsBlank(ctx_, cell);
}

bool ShowsAsBlank(const TWriterContext& ctx, const TScreenCell& cell) {
  TGlyphOut glyph = ctx.glyphs.Of(cell);
  const TRendition& r = ctx.renditions[cell.attr];
  return !glyph.Acs() && glyph.Text() == " " && !r.underline && !r.reverse;
}

bool TRowWriter::WholeWide(int x) const {
  return next_[x].IsWide() && x + 1 < ctx_.width && next_[x + 1].IsWideTail();
}

void TRowWriter::PutCell(int x) {
  const TScreenCell& cell = next_[x];
  if (cell.IsWide() || cell.IsWideTail())
    PutWideCell(x);
  else
    PutGlyph(x, cell, 1);
}

// The right half of a wide character goes out with its left half, and both take the cursor
// two columns on. A half without its other half (which no write leaves) goes out as a blank.
void TRowWriter::PutWideCell(int x) {
  if (next_[x].IsWideTail() && x > 0 && WholeWide(x - 1)) --x;
  if (WholeWide(x))
    PutGlyph(x, next_[x], 2);
  else
    PutGlyph(x, TScreenCell(' ', static_cast<std::uint8_t>(next_[x].attr)), 1);
}

void TRowWriter::PutGlyph(int x, const TScreenCell& glyph, int width) {
  int w = ctx_.width;
  int last = x + width - 1;
  bool bottomRight = last == w - 1 && y_ == ctx_.height - 1;
  stale_[static_cast<std::size_t>(x)] = 0;
  if (bottomRight && ctx_.caps.autoMargins && !ctx_.caps.deferredWrap) {
    PutBottomRightWithInsert();
    return;
  }
  MoveTo(x, y_);
  EmitGlyph(glyph);
  shown_[static_cast<std::size_t>(x)] = next_[x];
  if (width == 2) {
    shown_[static_cast<std::size_t>(x + 1)] = next_[x + 1];
    stale_[static_cast<std::size_t>(x + 1)] = 0;
  }
  paint_.Advance(width);
  Note();
}

// A terminal that wraps (and so scrolls) the moment the last cell is written gets that
// cell written one column to the left and pushed into place by inserting a character.
void TRowWriter::PutBottomRightWithInsert() {
  int w = ctx_.width;
  auto last = static_cast<std::size_t>(w - 1);
  if (w < 2) {
    shown_[last] = next_[w - 1];  // nothing can be written there safely
    return;
  }
  // A wide character in the last two cells would fill the last as it is written: it shows
  // as blanks. One just before them is written whole after the insert, from its left half.
  auto narrow = [](const TScreenCell& c) {
    return c.IsWide() || c.IsWideTail() ? TScreenCell(' ', static_cast<std::uint8_t>(c.attr)) : c;
  };
  bool wideBefore = w >= 3 && next_[w - 2].IsWideTail() && WholeWide(w - 3);
  MoveTo(w - 2, y_);
  EmitGlyph(narrow(next_[w - 1]));
  out_ += "\x1b[D\x1b[@";
  if (wideBefore) {
    out_ += "\x1b[D";
    EmitGlyph(next_[w - 3]);
    shown_[last - 2] = next_[w - 3];
    stale_[last - 2] = 0;
  } else {
    EmitGlyph(narrow(next_[w - 2]));
  }
  shown_[last] = next_[w - 1];
  shown_[last - 1] = next_[w - 2];
  stale_[last - 1] = 0;
  term_.at = {w - 1, y_};
  Note();
}
