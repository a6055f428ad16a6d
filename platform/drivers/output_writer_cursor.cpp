// The output writer's lowest level: glyphs, cursor moves, SGR and the character set, each
// sent only when the terminal is not in that state already.
#include "platform/drivers/output_writer.h"
#include "platform/drivers/output_writer_sequences.h"

namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// True when the candidate won (strictly shorter).
bool KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() >= best.size()) return false;
  best = std::move(candidate);
  return true;
}

}  // namespace

void TOutputWriter::EmitGlyph(const TScreenCell& cell) {
  const TGlyph& g = glyphs_[cell.ch];
  SetRendition(renditions_[cell.attr]);
  SetAcs(g.acs);
  out_ += g.text;
}

std::optional<std::string> TOutputWriter::RewriteGap(const TScreenBuffer& next, int x) const {
  std::string s;
  for (int gx = term_.at.x; gx < x; ++gx) {
    const TScreenCell& c = next.At(gx, term_.at.y);
    if (!term_.sgr || renditions_[c.attr] != *term_.sgr || glyphs_[c.ch].acs != term_.acsOn)
      return std::nullopt;
    s += glyphs_[c.ch].text;
  }
  return s;
}

void TOutputWriter::MoveTo(const TScreenBuffer& next, int x, int y) {
  if (term_.cursorKnown && term_.at.x == x && term_.at.y == y) return;
  std::string best = ansi::CursorPosition(x, y);
  bool rewritten = false;
  if (term_.cursorKnown) {
    int dx = x - term_.at.x;
    int dy = y - term_.at.y;
    std::string column = dx > 0 ? ansi::Csi(dx, 'C') : dx < 0 ? ansi::Csi(-dx, 'D') : "";
    std::string fromLeft(1, '\r');
    if (x != 0) fromLeft += ansi::Csi(x, 'C');
    if (dy == 0) {
      KeepShorter(best, column);
      KeepShorter(best, fromLeft);
      if (dx > 0)
        if (auto gap = RewriteGap(next, x)) rewritten = KeepShorter(best, *gap);
    } else if (dy > 0) {
      KeepShorter(best, ansi::Csi(dy, 'B') + column);
      // A line feed keeps the column: output processing is off in raw mode.
      KeepShorter(best, std::string(static_cast<std::size_t>(dy), '\n') + column);
      // Line feeds move down without scrolling: the target row is on the screen.
      std::string down(1, '\r');
      down.append(static_cast<std::size_t>(dy), '\n');
      if (x != 0) down += ansi::Csi(x, 'C');
      KeepShorter(best, down);
    } else {
      KeepShorter(best, ansi::Csi(-dy, 'A') + column);
    }
  }
  // Rewritten cells show what they should now, whatever they showed before.
  if (rewritten)
    for (int gx = term_.at.x; gx < x; ++gx) {
      shown_.At(gx, y) = next.At(gx, y);
      stale_[static_cast<std::size_t>(gx)] = false;
    }
  out_ += best;
  term_.cursorKnown = true;
  term_.at = {x, y};
}

void TOutputWriter::SetRendition(const TRendition& r) {
  if (term_.sgr && *term_.sgr == r) return;
  out_ += SgrChange(term_.sgr ? &*term_.sgr : nullptr, r);
  term_.sgr = r;
}

void TOutputWriter::SetAcs(bool on) {
  if (on == term_.acsOn) return;
  out_ += on ? caps_.enterAcs : caps_.exitAcs;
  term_.acsOn = on;
}

void TOutputWriter::UpdateCursor(TPoint cursor, bool visible, bool block,
                                 const TScreenBuffer& next) {
  bool inside = cursor.x >= 0 && cursor.y >= 0 && cursor.x < next.Width() &&
                cursor.y < next.Height();
  if (!visible || !inside) {
    if (cursorShown_.value_or(true)) out_ += kHideCursor;
    cursorShown_ = false;
    return;
  }
  MoveTo(next, cursor.x, cursor.y);
  if (caps_.cursorShape && cursorBlock_ != block) {
    out_ += block ? "\x1b[1 q" : "\x1b[3 q";  // blinking, as the PC's cursor was
    cursorBlock_ = block;
  }
  if (!cursorShown_.value_or(false)) out_ += kShowCursor;
  cursorShown_ = true;
}
