/*
 * Turns one screen row from what the terminal shows into what it should show, as bytes plus the
 * terminal state they leave. EmitRow and EmitCursor each drive a short-lived TRowWriter and take
 * its result. A shift has to go out before the cell changes, because it alters the working copy of
 * the row they start from. Each insertion or deletion is applied to both the output and that copy,
 * which must stay in step.
 */
#include "platform/drivers/output_writer_row.h"

#include <algorithm>

#include "runtime/control_sequences.h"

// The references bind to the caller's scratch or to own_, so a scratch must outlive the writer and
// serve one writer at a time.
TRowWriter::TRowWriter(const TWriterContext& ctx, const TScreenCell* shown, bool stale,
                       const TScreenCell* next, int y, const TTerminalState& state,
                       std::optional<TPoint> watch, TRowScratch* scratch)
    : ctx_(ctx),
      shown_(scratch ? scratch->shown : own_.shown),
      stale_(scratch ? scratch->stale : own_.stale),
      next_(next),
      y_(y),
      term_(state),
      paint_(*this, y, term_, out_,
             {ctx.width, TLineFeed::keepsColumn, ctx.caps.deferredWrap || !ctx.caps.autoMargins}),
      watch_(watch) {
  shown_.assign(shown, shown + ctx.width);
  stale_.assign(static_cast<std::size_t>(ctx.width), stale ? 1 : 0);
  for (int x = ctx.knownColumns; x < ctx.width; ++x) stale_[static_cast<std::size_t>(x)] = 1;
  // The cursor may already be at the watched place, which records offset 0.
  Note();
}

void TRowWriter::Note() {
  if (!watch_) return;
  bool there =
      term_.cursorKnown && term_.at.x == watch_->x && term_.at.y == watch_->y && !term_.acsOn;
  // The first arrival fixes offset and state; until the cursor leaves, later calls advance only
  // lastOffset and lastSgr. Once it has left, coming back changes nothing.
  if (!passed_) {
    if (there) passed_ = TPassed{out_.size(), term_, out_.size(), term_.sgr, std::nullopt};
    stillThere_ = there;
  } else if (stillThere_ && there) {
    passed_->lastOffset = out_.size();
    passed_->lastSgr = term_.sgr;
  } else {
    stillThere_ = false;
  }
}

TEmitted EmitRow(const TWriterContext& ctx, const TScreenCell* shown, bool stale,
                 const TScreenCell* next, int y, const std::optional<TRowShift>& shift,
                 const TTerminalState& state, std::optional<TPoint> watch, std::size_t limit,
                 TRowScratch* scratch) {
  TRowWriter row(ctx, shown, stale, next, y, state, watch, scratch);
  if (shift) row.PutShift(*shift);
  row.PutChanges(limit);
  return row.Take();
}

TEmitted EmitCursor(const TWriterContext& ctx, const TScreenBuffer& next,
                    const TCursorRequest& request, const TTerminalState& state,
                    TRowScratch* scratch) {
  const TPoint& at = request.at;
  bool inside = at.x >= 0 && at.y >= 0 && at.x < next.Width() && at.y < next.Height();
  int y = inside ? at.y : 0;
  const TScreenCell* row = next.Height() > 0 ? next.Row(y) : nullptr;
  // The same row as both shown and next, not stale: there are no changes to write, only cells a
  // move may pass over.
  TRowWriter writer(ctx, row, false, row, y, state, std::nullopt, scratch);
  writer.SetAcs(false);
  writer.UpdateCursor(request);
  return writer.Take();
}

std::optional<int> BroughtInBackground(const TTerminalCaps& caps, const TTerminalState& state) {
  if (!state.sgr || state.sgr->reverse || state.sgr->underline) return std::nullopt;
  if (caps.backColorErase || state.sgr->bg == 0) return state.sgr->bg;
  return std::nullopt;
}

void TRowWriter::PutShift(const TRowShift& shift) {
  int w = ctx_.width;
  const int k = shift.count > 0 ? shift.count : -shift.count;
  // Where the shift leaves its blanks, once both of its sequences are done.
  if (shift.count > 0)
    PenForBlanks(shift.at, std::min(shift.at + k, w));
  else
    PenForBlanks(shift.end < w ? shift.end - k : w - k, shift.end < w ? shift.end : w);
  if (shift.count > 0) {
    // Deleting first keeps the row's tail on screen. With width 80, at 10, end 40, count 3:
    // deleting at 37 and inserting at 10 moves cells 10-36 to 13-39 and returns 40 onwards to its
    // place. Inserting first would push the last three cells off the margin.
    if (shift.end < w) DeleteCells(shift.end - shift.count, shift.count);
    InsertCells(shift.at, shift.count);
  } else {
    DeleteCells(shift.at, -shift.count);
    if (shift.end < w) InsertCells(shift.end + shift.count, -shift.count);
  }
}

void TRowWriter::InsertCells(int x, int count) {
  MoveTo(x, y_);
  ansi::AppendCsi(out_, count, '@');
  InsertIntoRow(shown_.data(), stale_, x, count);
  KnowBlanks(x, std::min(x + count, ctx_.width));
}

void TRowWriter::DeleteCells(int x, int count) {
  MoveTo(x, y_);
  ansi::AppendCsi(out_, count, 'P');
  DeleteFromRow(shown_.data(), stale_, x, count);
  // The blanks come in at the right margin: columns 77-79 for three cells of 80.
  KnowBlanks(std::max(x, ctx_.width - count), ctx_.width);
}

// Not in the columns a resize added: tmux has no cells there yet and brings its blanks in
// in the default colours, whatever the pen.
void TRowWriter::KnowBlanks(int from, int to) {
  std::optional<int> bg = BroughtInBackground(ctx_.caps, term_);
  if (!bg) return;
  to = std::min(to, ctx_.knownColumns);
  for (int x = from; x < to; ++x) {
    const TScreenCell& want = next_[x];
    if (ShowsAsBlank(ctx_, want) && ctx_.renditions[want.attr].bg == *bg) {
      // Taking the wanted cell whole, attribute included, makes the two compare equal even where
      // their foregrounds differed.
      shown_[static_cast<std::size_t>(x)] = want;
      stale_[static_cast<std::size_t>(x)] = 0;
    }
  }
}

void TRowWriter::PenForBlanks(int from, int to) {
  if (from >= to || !ctx_.caps.backColorErase) return;
  const TRendition& first = ctx_.renditions[next_[from].attr];
  for (int x = from; x < to; ++x)
    if (!ShowsAsBlank(ctx_, next_[x]) || ctx_.renditions[next_[x].attr].bg != first.bg) return;
  if (term_.sgr && term_.sgr->bg == first.bg && !term_.sgr->reverse && !term_.sgr->underline)
    return;
  SetBlankRendition(first);
}
