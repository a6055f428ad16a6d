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
  keptBelow_.reset();
  term_.cursorShown.reset();
  term_.cursorBlock.reset();
}

void TOutputWriter::Settled() { writtenSinceSettled_.assign(writtenSinceSettled_.size(), false); }

// A terminal that keeps its cells on a resize keeps the rows it had from the top while it
// has as many rows or more, and the columns from the left (on the alternate screen none of
// them rewraps its lines). With fewer rows, which it drops is its choice, and they differ
// (see resize_question.h): only where it told, the rows it kept are sure; without that,
// all are painted again.
bool TOutputWriter::KeepsCellsThrough(int width, int height) const {
  if (!caps_.keepsCellsOnResize || width < 1) return false;
  if (height >= shown_.Height()) return true;
  return keptBelow_ && keptBelow_->size == TPoint{width, height} && keptBelow_->rowsAbove >= 0 &&
         keptBelow_->rowsAbove <= shown_.Height() - height;
}

// What the terminal shows after the resize: the part both sizes have, from the first row it
// kept; where the cursor stood beyond the new last column, the terminal moved it in, to a
// column of its choosing. Not sure are a wide character the new edge cut in two (terminals
// show its half, a blank or nothing), and the rows written since the terminal last settled,
// with the row below each (the bytes may have wrapped into it at the new width).
std::vector<bool> TOutputWriter::KeepTopLeft(int width, int height) {
  const int top = height < shown_.Height() ? keptBelow_->rowsAbove : 0;
  const int rows = std::min(height, shown_.Height() - top);
  std::vector<bool> lost(static_cast<std::size_t>(height), false);
  for (int y = rows; y < height; ++y) lost[static_cast<std::size_t>(y)] = true;
  for (int y = top; y < static_cast<int>(writtenSinceSettled_.size()); ++y)
    if (writtenSinceSettled_[static_cast<std::size_t>(y)])
      for (int r = y - top; r <= y - top + 1 && r < height; ++r)
        lost[static_cast<std::size_t>(r)] = true;
  TScreenBuffer kept(width, height);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < std::min(width, shown_.Width()); ++x) kept.At(x, y) = shown_.At(x, y + top);
    if (width < shown_.Width() && shown_.At(width - 1, y + top).IsWide())
      lost[static_cast<std::size_t>(y)] = true;
  }
  shown_ = std::move(kept);
  term_.cursorKnown = false;
  term_.marginRow = -1;
  return lost;
}

std::optional<TCellPoint> TOutputWriter::KnownCursor() const {
  if (repaintAll_ || !term_.cursorKnown || term_.marginRow >= 0) return std::nullopt;
  return term_.at;
}

void TOutputWriter::KeptBelow(int rowsAbove, TPoint size) {
  keptBelow_ = TKeptBelow{rowsAbove, size};
}

// The rows an update may write: those the emitter found changed or unknown, and from a line
// scroll's top down every row it moved.
void TOutputWriter::NoteWritten(const TScreenEmitter& inPlace, int height,
                                const std::optional<TLineScroll>& scroll) {
  writtenSinceSettled_.resize(static_cast<std::size_t>(height), false);
  for (int y = 0; y < height; ++y)
    if (inPlace.RowToWrite(y) || (scroll && y >= scroll->top))
      writtenSinceSettled_[static_cast<std::size_t>(y)] = true;
}

std::string TOutputWriter::Update(const TScreenBuffer& next, TPoint cursor, bool cursorVisible,
                                  bool cursorBlock) {
  int knownColumns = next.Width();
  std::vector<bool> staleRows(static_cast<std::size_t>(next.Height()), false);
  if (next.Width() != shown_.Width() || next.Height() != shown_.Height()) {
    if (!repaintAll_ && KeepsCellsThrough(next.Width(), next.Height())) {
      knownColumns = std::min(shown_.Width(), next.Width());
      staleRows = KeepTopLeft(next.Width(), next.Height());
    } else {
      shown_.Resize(next.Width(), next.Height());
      repaintAll_ = true;
    }
    writtenSinceSettled_.assign(static_cast<std::size_t>(next.Height()), false);
  }
  keptBelow_.reset();
  if (repaintAll_) staleRows.assign(staleRows.size(), true);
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
  TCursorRequest request{cursor, cursorVisible, cursorBlock};
  // The rows as they are are compared once, for the line scroll's search too.
  TScreenEmitter inPlace(ctx, shown_, staleRows, next);
  std::optional<TEmitted> scrolled;
  std::optional<TLineScroll> scroll;
  if (!repaintAll_ && knownColumns == next.Width() && caps_.insertLines && caps_.deleteLines)
    if ((scroll = FindLineScroll(shown_, next, inPlace.RowsDiffering()))) {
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
  TEmitted best;
  if (scrolled && inPlace.LeastBytes() >= scrolled->bytes.size()) {
    best = std::move(*scrolled);
  } else {
    best = inPlace.Emit(request, state, !repaintAll_, budget);
    if (scrolled && scrolled->bytes.size() < best.bytes.size())
      best = std::move(*scrolled);
    else
      scroll.reset();
  }
  NoteWritten(inPlace, next.Height(), scroll);
  shown_ = next;
  term_ = best.state;
  repaintAll_ = false;
  return out + best.bytes;
}
