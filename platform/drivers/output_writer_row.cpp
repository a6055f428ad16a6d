/*
 * Builds the bytes that bring one row from its shown to its wanted cells, editing a private copy
 * of the row and of the terminal's state as sequences are appended. A shift goes first, because it
 * alters the copy the changes start from. Notes of the cursor's position are byte offsets, so they
 * are taken after the bytes they describe.
 */
#include "platform/drivers/output_writer_row.h"

#include "runtime/control_sequences.h"

TRowWriter::TRowWriter(const TWriterContext& ctx, const TScreenCell* shown, bool stale,
                       const TScreenCell* next, int y, const TTerminalState& state,
                       std::optional<TPoint> watch)
    : ctx_(ctx),
      shown_(shown, shown + ctx.width),
      stale_(static_cast<std::size_t>(ctx.width), stale ? 1 : 0),
      next_(next),
      y_(y),
      term_(state),
      watch_(watch) {
  Note();
}

void TRowWriter::Note() {
  if (!watch_) return;
  bool there = term_.cursorKnown && term_.at == *watch_ && !term_.acsOn;
  if (!passed_) {
    // Arriving with 12 bytes out sets both offsets to 12; a colour change ending at byte 20 while
    // the cursor stays moves only lastOffset, to 20.
    if (there) passed_ = TPassed{out_.size(), term_, out_.size(), term_.sgr, std::nullopt};
    stillThere_ = there;
  } else if (stillThere_ && there) {
    passed_->lastOffset = out_.size();
    passed_->lastSgr = term_.sgr;
  } else {
    // Once cleared it stays cleared, so a later return to the spot is not recorded.
    stillThere_ = false;
  }
}

TEmitted EmitRow(const TWriterContext& ctx, const TScreenCell* shown, bool stale,
                 const TScreenCell* next, int y, const std::optional<TRowShift>& shift,
                 const TTerminalState& state, std::optional<TPoint> watch) {
  TRowWriter row(ctx, shown, stale, next, y, state, watch);
  if (shift) row.PutShift(*shift);
  row.PutChanges();
  return row.Take();
}

TEmitted EmitCursor(const TWriterContext& ctx, const TScreenBuffer& next,
                    const TCursorRequest& request, const TTerminalState& state) {
  const TPoint& at = request.at;
  bool inside = at.x >= 0 && at.y >= 0 && at.x < next.Width() && at.y < next.Height();
  int y = inside ? at.y : 0;
  const TScreenCell* row = next.Height() > 0 ? next.Row(y) : nullptr;
  TRowWriter writer(ctx, row, false, row, y, state);
  writer.SetAcs(false);
  writer.UpdateCursor(request);
  return writer.Take();
}

void TRowWriter::PutShift(const TRowShift& shift) {
  int w = ctx_.width;
  if (shift.count > 0) {
    // With at 5, end 20 and count 3, cells 17 to 19 go first, then three come in at 5, leaving
    // column 20 onward in place; inserting first would push the row's last cells off the edge.
    if (shift.end < w) DeleteCells(shift.end - shift.count, shift.count);
    InsertCells(shift.at, shift.count);
  } else {
    DeleteCells(shift.at, -shift.count);
    if (shift.end < w) InsertCells(shift.end + shift.count, -shift.count);
  }
}

void TRowWriter::InsertCells(int x, int count) {
  MoveTo(x, y_);
  out_ += ansi::Csi(count, '@');
  InsertIntoRow(shown_.data(), stale_, x, count);
}

void TRowWriter::DeleteCells(int x, int count) {
  MoveTo(x, y_);
  out_ += ansi::Csi(count, 'P');
  DeleteFromRow(shown_.data(), stale_, x, count);
}
