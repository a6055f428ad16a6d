// The output writer's lowest level: glyphs, cursor moves, SGR and the character set, each
// sent only when the terminal is not in that state already.
#include "platform/drivers/output_writer_row.h"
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

// The moves relative to `from`, each after `prefix`. Line feeds move down without
// scrolling: the target row is on the screen.
void OfferRelativeMoves(std::string& best, const std::string& prefix, TPoint from, int x, int y) {
  int dx = x - from.x;
  int dy = y - from.y;
  std::string column = dx > 0 ? ansi::Csi(dx, 'C') : dx < 0 ? ansi::Csi(-dx, 'D') : "";
  std::string right = x != 0 ? ansi::Csi(x, 'C') : "";
  if (dy == 0) {
    KeepShorter(best, prefix + column);
    KeepShorter(best, prefix + "\r" + right);
  } else if (dy > 0) {
    KeepShorter(best, prefix + ansi::Csi(dy, 'B') + column);
    // A line feed keeps the column: output processing is off in raw mode.
    std::string feeds(static_cast<std::size_t>(dy), '\n');
    KeepShorter(best, prefix + feeds + column);
    KeepShorter(best, prefix + "\r" + feeds + right);
  } else {
    KeepShorter(best, prefix + ansi::Csi(-dy, 'A') + column);
  }
}

}  // namespace

void TRowWriter::EmitGlyph(const TScreenCell& cell) {
  const TGlyph& g = ctx_.glyphs[cell.ch];
  SetRendition(ctx_.renditions[cell.attr]);
  SetAcs(g.acs);
  out_ += g.text;
}

std::optional<std::string> TRowWriter::RewriteGap(int x) const {
  std::string s;
  for (int gx = term_.at.x; gx < x; ++gx) {
    const TScreenCell& c = next_[gx];
    const TGlyph& g = ctx_.glyphs[c.ch];
    if (!term_.sgr || ctx_.renditions[c.attr] != *term_.sgr || g.acs != term_.acsOn)
      return std::nullopt;
    s += g.text;
  }
  return s;
}

void TRowWriter::MoveTo(int x, int y) {
  if (term_.cursorKnown && term_.at.x == x && term_.at.y == y) return;
  std::string best = ansi::CursorPosition(x, y);
  bool rewritten = false;
  if (term_.cursorKnown) {
    OfferRelativeMoves(best, "", term_.at, x, y);
    if (y == term_.at.y && x > term_.at.x && y == y_)
      if (auto gap = RewriteGap(x)) rewritten = KeepShorter(best, *gap);
  } else if (term_.marginRow >= 0) {
    // Where the cursor waits at the right margin terminals agree on one thing: a carriage
    // return takes it to the start of its row.
    OfferRelativeMoves(best, "\r", {0, term_.marginRow}, x, y);
  }
  // Rewritten cells show what they should now, whatever they showed before.
  if (rewritten)
    for (int gx = term_.at.x; gx < x; ++gx) {
      shown_[static_cast<std::size_t>(gx)] = next_[gx];
      stale_[static_cast<std::size_t>(gx)] = 0;
    }
  out_ += best;
  term_.cursorKnown = true;
  term_.marginRow = -1;
  term_.at = {x, y};
  Note();
}

void TRowWriter::SetRendition(const TRendition& r) {
  if (term_.sgr && *term_.sgr == r) return;
  out_ += SgrChange(term_.sgr ? &*term_.sgr : nullptr, r);
  term_.sgr = r;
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
