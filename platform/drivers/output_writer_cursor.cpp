// The output writer's lowest level: glyphs, cursor moves, SGR and the character set, each
// sent only when the terminal is not in that state already.
#include "platform/drivers/output_writer_row.h"
#include "runtime/cursor_moves.h"

namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

}  // namespace

void TRowWriter::EmitGlyph(const TScreenCell& cell) {
  SetRendition(ctx_.renditions[cell.attr]);
  // Printable ASCII goes out as itself on every terminal; beyond it, runs of one glyph (a
  // shade, a line) are common enough that the last one is kept ready.
  const std::uint32_t glyph = cell.glyph;
  if (glyph < 0x80) {
    SetAcs(false);
    out_ += static_cast<char>(glyph);
    return;
  }
  if (!lastGlyph_ || lastGlyph_->first != glyph) lastGlyph_.emplace(glyph, ctx_.glyphs.Of(cell));
  const TGlyphOut& g = lastGlyph_->second;
  SetAcs(g.Acs());
  out_ += g.Text();
}

// A wide character in the gap is rewritten whole or the gap is not rewritten at all.
bool TRowWriter::GapCheaperThan(int x, std::size_t bytes) const {
  if (!term_.sgr) return false;
  std::size_t gap = 0;
  for (int gx = term_.at.x; gx < x; ++gx) {
    const TScreenCell& c = next_[gx];
    if (c.IsWideTail() || (c.IsWide() && (gx + 1 >= x || !WholeWide(gx)))) return false;
    TGlyphOut g = ctx_.glyphs.Of(c);
    if (ctx_.renditions[c.attr] != *term_.sgr || g.Acs() != term_.acsOn) return false;
    gap += g.Text().size();
    if (gap >= bytes) return false;
    if (c.IsWide()) ++gx;
  }
  return true;
}

void TRowWriter::MoveTo(int x, int y) {
  if (term_.cursorKnown && term_.at.x == x && term_.at.y == y) return;
  const TCursorMove move =
      PlanMove({term_.cursorKnown, term_.at.x, term_.at.y, term_.marginRow, ctx_.width - 1}, x, y);
  if (term_.cursorKnown && y == term_.at.y && x > term_.at.x && y == y_ &&
      GapCheaperThan(x, move.length)) {
    // Rewritten cells show what they should now, whatever they showed before.
    for (int gx = term_.at.x; gx < x; ++gx) {
      out_ += ctx_.glyphs.Of(next_[gx]).Text();  // nothing for a wide character's right half
      shown_[static_cast<std::size_t>(gx)] = next_[gx];
      stale_[static_cast<std::size_t>(gx)] = 0;
    }
  } else {
    AppendMove(out_, move);
  }
  term_.cursorKnown = true;
  term_.marginRow = -1;
  term_.at = {x, y};
  Note();
}

void TRowWriter::SetRendition(const TRendition& r) {
  if (term_.sgr && *term_.sgr == r) return;
  out_ += SgrChange(term_.sgr ? &*term_.sgr : nullptr, r);
  term_.sgr = r;
  Note();
}

void TRowWriter::SetAcs(bool on) {
  if (on == term_.acsOn) return;
  out_ += on ? ctx_.caps.enterAcs : ctx_.caps.exitAcs;
  term_.acsOn = on;
}

void TRowWriter::UpdateCursor(const TCursorRequest& request) {
  const TPoint& at = request.at;
  bool inside = at.x >= 0 && at.y >= 0 && at.x < ctx_.width && at.y < ctx_.height;
  if (!request.visible || !inside) {
    if (term_.cursorShown.value_or(true)) out_ += kHideCursor;
    term_.cursorShown = false;
    return;
  }
  MoveTo(at.x, at.y);
  if (ctx_.caps.cursorShape && term_.cursorBlock != request.block) {
    out_ += request.block ? "\x1b[1 q" : "\x1b[3 q";  // blinking, as the PC's cursor was
    term_.cursorBlock = request.block;
  }
  if (!term_.cursorShown.value_or(false)) out_ += kShowCursor;
  term_.cursorShown = true;
}
