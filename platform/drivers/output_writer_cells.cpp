// The output writer's cells: each run of one cell goes out written, erased or repeated,
// whichever is shortest.
#include <algorithm>
#include <cstdint>

#include "platform/drivers/output_writer.h"
#include "platform/drivers/output_writer_sequences.h"

void TOutputWriter::PutRowChanges(const TScreenBuffer& next, int y) {
  for (int x = 0; x < next.Width();) x += NeedsWrite(next, x, y) ? PutRun(next, x, y) : 1;
}

bool TOutputWriter::NeedsWrite(const TScreenBuffer& next, int x, int y) const {
  return stale_[static_cast<std::size_t>(x)] || shown_.At(x, y) != next.At(x, y);
}

int TOutputWriter::PutRun(const TScreenBuffer& next, int x, int y) {
  int len = RunToWrite(next, x, y);
  switch (len < 2 ? TRunWay::Cells : CheapestWay(next, x, y, len)) {
    case TRunWay::Cells:
      for (int i = x; i < x + len; ++i) PutCell(next, i, y);
      return len;
    case TRunWay::Erase:
      MoveTo(next, x, y);
      SetRendition(renditions_[next.At(x, y).attr]);
      out_ += ansi::Csi(len, 'X');
      break;
    case TRunWay::Repeat:
      MoveTo(next, x, y);
      EmitGlyph(next.At(x, y));
      out_ += ansi::Csi(len - 1, 'b');
      term_.at.x = x + len;
      break;
  }
  for (int i = x; i < x + len; ++i) {
    shown_.At(i, y) = next.At(x, y);
    stale_[static_cast<std::size_t>(i)] = false;
  }
  return len;
}

// The cells equal to the one at x from there on, up to the last that needs writing.
int TOutputWriter::RunToWrite(const TScreenBuffer& next, int x, int y) const {
  int len = 1;
  for (int i = x + 1; i < next.Width() && next.At(i, y) == next.At(x, y); ++i)
    if (NeedsWrite(next, i, y)) len = i - x + 1;
  return len;
}

// Erasing leaves the cursor where it was, so a change after the run costs a move more.
TOutputWriter::TRunWay TOutputWriter::CheapestWay(const TScreenBuffer& next, int x, int y,
                                                  int len) const {
  int w = next.Width();
  const TGlyph& glyph = glyphs_[next.At(x, y).ch];
  std::size_t asCells = glyph.text.size() * static_cast<std::size_t>(len);
  std::size_t erased = SIZE_MAX, repeated = SIZE_MAX;
  if (CanErase(next.At(x, y))) {
    bool moreAfter = false;
    for (int i = x + len; i < w && !moreAfter; ++i) moreAfter = NeedsWrite(next, i, y);
    erased = ansi::Csi(len, 'X').size() + (moreAfter ? ansi::Csi(len, 'C').size() : 0);
  }
  // ASCII only: some terminals (tmux among them, under an entry that offers the repeat)
  // repeat nothing else, and a run of box or shade glyphs would come out one cell long.
  // Clear of the last two columns: terminals disagree on where a repeat into the last one
  // leaves the cursor, and some take one that ends next to it for one that filled it.
  bool ascii = glyph.text.size() == 1 && static_cast<unsigned char>(glyph.text[0]) < 0x80;
  if (caps_.repeatChar && ascii && !glyph.acs && x + len < w - 1)
    repeated = glyph.text.size() + ansi::Csi(len - 1, 'b').size();
  if (asCells <= std::min(erased, repeated)) return TRunWay::Cells;
  return erased < repeated ? TRunWay::Erase : TRunWay::Repeat;
}

// An erased cell has the background and nothing else: no underline, no reverse video
// (bold and blink do not show on a blank).
bool TOutputWriter::CanErase(const TScreenCell& cell) const {
  const TGlyph& glyph = glyphs_[cell.ch];
  const TRendition& r = renditions_[cell.attr];
  return caps_.eraseChars && caps_.backColorErase && !glyph.acs && glyph.text == " " &&
         !r.underline && !r.reverse;
}

void TOutputWriter::PutCell(const TScreenBuffer& next, int x, int y) {
  int w = next.Width();
  bool bottomRight = x == w - 1 && y == next.Height() - 1;
  stale_[static_cast<std::size_t>(x)] = false;
  if (bottomRight && caps_.autoMargins && !caps_.deferredWrap) {
    PutBottomRightWithInsert(next);
    return;
  }
  MoveTo(next, x, y);
  EmitGlyph(next.At(x, y));
  shown_.At(x, y) = next.At(x, y);
  term_.at.x = x + 1;
  // At the right margin the cursor is in a state terminals disagree about.
  if (term_.at.x >= w) term_.cursorKnown = false;
}

// A terminal that wraps (and so scrolls) the moment the last cell is written gets that
// cell written one column to the left and pushed into place by inserting a character.
void TOutputWriter::PutBottomRightWithInsert(const TScreenBuffer& next) {
  int w = next.Width();
  int y = next.Height() - 1;
  if (w < 2) {
    shown_.At(w - 1, y) = next.At(w - 1, y);  // nothing can be written there safely
    return;
  }
  MoveTo(next, w - 2, y);
  EmitGlyph(next.At(w - 1, y));
  out_ += "\x1b[D\x1b[@";
  EmitGlyph(next.At(w - 2, y));
  shown_.At(w - 1, y) = next.At(w - 1, y);
  shown_.At(w - 2, y) = next.At(w - 2, y);
  stale_[static_cast<std::size_t>(w - 2)] = false;
  term_.at = {w - 1, y};
}
