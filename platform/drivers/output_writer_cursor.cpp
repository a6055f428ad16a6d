// The output writer's lowest level: glyphs, cursor moves, SGR and the character set, each
// sent only when the terminal is not in that state already.
#include "platform/drivers/output_writer_row.h"
#include "runtime/cp437.h"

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
  // On a UTF-8 terminal one code point costs less to encode than a miss of the kept glyph,
  // which mixed Latin text misses at nearly every accented letter.
  if (ctx_.glyphs.SendsUtf8() && !cell.IsCluster()) {
    SetAcs(false);
    if (!cell.IsWideTail()) cp437::AppendUtf8(out_, cell.CodePoint());
    return;
  }
  if (!lastGlyph_ || lastGlyph_->first != glyph) lastGlyph_.emplace(glyph, ctx_.glyphs.Of(cell));
  const TGlyphOut& g = lastGlyph_->second;
  SetAcs(g.Acs());
  out_ += g.Text();
}

// A wide character in the gap is rewritten whole or the gap is not rewritten at all.
TGapCell TRowWriter::Gap(int x, const TRendition& pen) const {
  const TScreenCell& c = next_[x];
  if (c.IsWideTail() || (c.IsWide() && !WholeWide(x))) return {};
  TGlyphOut g = ctx_.glyphs.Of(c);
  if (!SameLook(pen, ctx_.renditions[c.attr]) || g.Acs() != term_.acsOn) return {};
  return {g.Text().size(), c.IsWide() ? 2 : 1};
}

int TRowWriter::Write(int x, const TRendition&, std::string& out) {
  const auto i = static_cast<std::size_t>(x);
  out += ctx_.glyphs.Of(next_[x]).Text();
  shown_[i] = next_[x];
  stale_[i] = 0;
  if (!next_[x].IsWide()) return 1;
  shown_[i + 1] = next_[x + 1];
  stale_[i + 1] = 0;
  return 2;
}

void TRowWriter::MoveTo(int x, int y) {
  if (term_.cursorKnown && term_.at.x == x && term_.at.y == y) return;
  paint_.MoveTo(x, y);
  Note();
}

void TRowWriter::SetRendition(const TRendition& r) {
  if (term_.sgr && SameLook(*term_.sgr, r)) return;
  paint_.SetLookPen(r);
  Note();
}

void TRowWriter::SetBlankRendition(const TRendition& r) {
  if (term_.sgr && *term_.sgr == r) return;
  paint_.SetPen(r);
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
    // An unknown state counts as shown here and as hidden at the end, so the first request sends
    // its sequence either way. A hidden cursor is not moved.
    if (term_.cursorShown.value_or(true)) out_ += kHideCursor;
    term_.cursorShown = false;
    return;
  }
  MoveTo(at.x, at.y);
  // An empty cursorBlock differs from both values, so an unknown shape is set the first time.
  if (ctx_.caps.cursorShape && term_.cursorBlock != request.block) {
    out_ += request.block ? "\x1b[1 q" : "\x1b[3 q";  // blinking, as the PC's cursor was
    term_.cursorBlock = request.block;
  }
  if (!term_.cursorShown.value_or(false)) out_ += kShowCursor;
  term_.cursorShown = true;
}
