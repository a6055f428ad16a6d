#include "platform/drivers/output_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/drivers/output_writer_screen.h"
#include "platform/drivers/output_writer_scroll.h"

TOutputWriter::TOutputWriter(const TTerminalCaps& caps) : caps_(caps), glyphs_(caps) {
  for (int a = 0; a < 256; ++a) renditions_[a] = RenditionOf(static_cast<std::uint8_t>(a), caps);
}

void TOutputWriter::Invalidate() {
  repaintAll_ = true;
  term_.cursorShown.reset();
  term_.cursorBlock.reset();
}

// A terminal that keeps its cells on a resize keeps the rows it had from the top while it
// has as many rows or more; with fewer, which rows it drops is its choice (from the
// bottom, or from the top to keep the cursor or the last rows in view), so nothing it
// shows is sure.
bool TOutputWriter::KeepsCellsThrough(int width, int height) const {
  return caps_.keepsCellsOnResize && width >= 1 && height >= shown_.Height();
}

// What the terminal shows after the resize: the part both sizes have; where the cursor
// stood beyond the new last column, the terminal moved it in, to a column of its choosing.
void TOutputWriter::KeepTopLeft(int width, int height) {
  TScreenBuffer kept(width, height);
  for (int y = 0; y < std::min(height, shown_.Height()); ++y)
    for (int x = 0; x < std::min(width, shown_.Width()); ++x) kept.At(x, y) = shown_.At(x, y);
  shown_ = std::move(kept);
  term_.cursorKnown = false;
  term_.marginRow = -1;
}

std::string TOutputWriter::Update(const TScreenBuffer& next, TPoint cursor, bool cursorVisible,
                                  bool cursorBlock) {
  int knownColumns = next.Width();
  int knownRows = next.Height();
  if (next.Width() != shown_.Width() || next.Height() != shown_.Height()) {
    if (!repaintAll_ && KeepsCellsThrough(next.Width(), next.Height())) {
      knownColumns = std::min(shown_.Width(), next.Width());
      knownRows = std::min(shown_.Height(), next.Height());
      KeepTopLeft(next.Width(), next.Height());
    } else {
      shown_.Resize(next.Width(), next.Height());
      repaintAll_ = true;
    }
  }
  std::string out;
  TTerminalState state = term_;
  if (repaintAll_) {
    state = TTerminalState{};
    state.cursorShown = term_.cursorShown;
    state.cursorBlock = term_.cursorBlock;
    out += caps_.exitAcs;
    out += "\x1b[0m\x1b[H\x1b[2J";
    state.sgr = TRendition{};
    state.cursorKnown = true;
  }
  TWriterContext ctx{caps_, glyphs_, renditions_, next.Width(), next.Height(), knownColumns};
  std::vector<bool> staleRows(static_cast<std::size_t>(next.Height()), repaintAll_);
  for (int y = knownRows; y < next.Height(); ++y) staleRows[static_cast<std::size_t>(y)] = true;
  TCursorRequest request{cursor, cursorVisible, cursorBlock};
  std::optional<TEmitted> scrolled;
  if (!repaintAll_ && knownColumns == next.Width() && caps_.insertLines && caps_.deleteLines)
    if (std::optional<TLineScroll> scroll = FindLineScroll(shown_, next)) {
      TEmitted moved = EmitLineScroll(ctx, next, *scroll, state);
      TScreenBuffer afterScroll = shown_;
      std::vector<bool> staleAfter = staleRows;
      ApplyLineScroll(ctx, *scroll, moved.state, next, afterScroll, staleAfter);
      TEmitted rest =
          TScreenEmitter(ctx, afterScroll, staleAfter, next).Emit(request, moved.state, true);
      scrolled = TEmitted{moved.bytes + rest.bytes, rest.state, std::nullopt};
    }
  // The rows written where they are are tried only as far as they may still be shorter
  // than the scroll (which is kept only when it is the shorter).
  // Not at all where they cannot be: each scrolled line is an update, written once.
  std::size_t budget = scrolled ? scrolled->bytes.size() + 1 : SIZE_MAX;
  TScreenEmitter inPlace(ctx, shown_, staleRows, next);
  TEmitted best;
  if (scrolled && inPlace.LeastBytes() >= scrolled->bytes.size()) {
    best = std::move(*scrolled);
  } else {
    best = inPlace.Emit(request, state, !repaintAll_, budget);
    if (scrolled && scrolled->bytes.size() < best.bytes.size()) best = std::move(*scrolled);
  }
  shown_ = next;
  term_ = best.state;
  repaintAll_ = false;
  return out + best.bytes;
}
