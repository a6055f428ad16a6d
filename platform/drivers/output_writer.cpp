#include "platform/drivers/output_writer.h"

namespace {

std::string Csi(int n, char final) {
  return n == 1 ? std::string("\x1b[") + final : "\x1b[" + std::to_string(n) + final;
}

std::string CursorPosition(int x, int y) {
  if (x == 0 && y == 0) return "\x1b[H";
  return "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
}

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

TOutputWriter::TOutputWriter(const TTerminalCaps& caps) : caps_(caps), glyphs_(caps) {
  for (int a = 0; a < 256; ++a) renditions_[a] = RenditionOf(static_cast<std::uint8_t>(a), caps);
}

void TOutputWriter::Invalidate() {
  repaintAll_ = true;
  cursorShown_.reset();
  cursorBlock_.reset();
}

std::string TOutputWriter::Update(const TScreenBuffer& next, TPoint cursor, bool cursorVisible,
                                  bool cursorBlock) {
  out_.clear();
  if (next.Width() != shown_.Width() || next.Height() != shown_.Height()) {
    shown_.Resize(next.Width(), next.Height());
    repaintAll_ = true;
  }
  if (repaintAll_) {
    acsOn_ = false;
    out_ += caps_.exitAcs;
    out_ += "\x1b[0m\x1b[H\x1b[2J";
    sgr_ = TRendition{};
    cursorKnown_ = true;
    at_ = {0, 0};
  }
  // The cursor stays on while cells are drawn: the update goes out in one write, and
  // hiding it around every change would double what a one-cell update costs.
  for (int y = 0; y < next.Height(); ++y)
    for (int x = 0; x < next.Width(); ++x)
      if (repaintAll_ || next.At(x, y) != shown_.At(x, y)) PutCell(next, x, y);
  repaintAll_ = false;
  SetAcs(false);
  UpdateCursor(cursor, cursorVisible, cursorBlock, next);
  return std::move(out_);
}

void TOutputWriter::PutCell(const TScreenBuffer& next, int x, int y) {
  int w = next.Width();
  bool bottomRight = x == w - 1 && y == next.Height() - 1;
  if (bottomRight && caps_.autoMargins && !caps_.deferredWrap) {
    PutBottomRightWithInsert(next);
    return;
  }
  MoveTo(next, x, y);
  EmitGlyph(next.At(x, y));
  shown_.At(x, y) = next.At(x, y);
  at_.x = x + 1;
  // At the right margin the cursor is in a state terminals disagree about.
  if (at_.x >= w) cursorKnown_ = false;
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
  at_ = {w - 1, y};
}

void TOutputWriter::EmitGlyph(const TScreenCell& cell) {
  const TGlyph& g = glyphs_[cell.ch];
  SetRendition(renditions_[cell.attr]);
  SetAcs(g.acs);
  out_ += g.text;
}

std::optional<std::string> TOutputWriter::RewriteGap(const TScreenBuffer& next, int x) const {
  std::string s;
  for (int gx = at_.x; gx < x; ++gx) {
    const TScreenCell& c = next.At(gx, at_.y);
    if (!sgr_ || renditions_[c.attr] != *sgr_ || glyphs_[c.ch].acs != acsOn_) return std::nullopt;
    s += glyphs_[c.ch].text;
  }
  return s;
}

void TOutputWriter::MoveTo(const TScreenBuffer& next, int x, int y) {
  if (cursorKnown_ && at_.x == x && at_.y == y) return;
  std::string best = CursorPosition(x, y);
  if (cursorKnown_) {
    int dx = x - at_.x;
    int dy = y - at_.y;
    std::string column = dx > 0 ? Csi(dx, 'C') : dx < 0 ? Csi(-dx, 'D') : "";
    std::string fromLeft = x == 0 ? "\r" : "\r" + Csi(x, 'C');
    if (dy == 0) {
      KeepShorter(best, column);
      KeepShorter(best, fromLeft);
      if (dx > 0)
        if (auto gap = RewriteGap(next, x)) KeepShorter(best, *gap);
    } else if (dy > 0) {
      KeepShorter(best, Csi(dy, 'B') + column);
      // Line feeds move down without scrolling: the target row is on the screen.
      KeepShorter(best, "\r" + std::string(static_cast<std::size_t>(dy), '\n') +
                            (x == 0 ? "" : Csi(x, 'C')));
    } else {
      KeepShorter(best, Csi(-dy, 'A') + column);
    }
  }
  out_ += best;
  cursorKnown_ = true;
  at_ = {x, y};
}

void TOutputWriter::SetRendition(const TRendition& r) {
  if (sgr_ && *sgr_ == r) return;
  out_ += SgrChange(sgr_ ? &*sgr_ : nullptr, r);
  sgr_ = r;
}

void TOutputWriter::SetAcs(bool on) {
  if (on == acsOn_) return;
  out_ += on ? caps_.enterAcs : caps_.exitAcs;
  acsOn_ = on;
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
