#include "platform/drivers/output_writer_screen.h"

#include <cstring>

TScreenEmitter::TScreenEmitter(const TWriterContext& ctx, const TScreenBuffer& shown,
                               const std::vector<bool>& staleRows, const TScreenBuffer& next)
    : ctx_(ctx),
      shown_(shown),
      staleRows_(staleRows),
      next_(next),
      shifts_(static_cast<std::size_t>(next.Height())) {}

// Typing changes the cursor's row and a status line elsewhere: with the cursor's row
// written last the cursor is where it belongs, with no move back. Both orders are tried.
TEmitted TScreenEmitter::Emit(const TCursorRequest& request, const TTerminalState& state,
                              bool tryOrders) {
  int y = request.at.y;
  TEmitted inOrder = InOrder(request, state, -1);
  if (!tryOrders || !request.visible || y < 0 || y >= next_.Height() || !RowToWrite(y) ||
      !FewOtherRowsToWrite(y))
    return inOrder;
  TEmitted cursorRowLast = InOrder(request, state, y);
  return cursorRowLast.bytes.size() < inOrder.bytes.size() ? cursorRowLast : inOrder;
}

// The cursor stays on while cells are drawn: the update goes out in one write, and hiding
// it around every change would double what a one-cell update costs.
TEmitted TScreenEmitter::InOrder(const TCursorRequest& request, const TTerminalState& state,
                                 int lastRow) {
  TEmitted done{{}, state};
  for (int y = 0; y < next_.Height(); ++y)
    if (y != lastRow) PutRow(y, done);
  if (lastRow >= 0) PutRow(lastRow, done);
  TEmitted cursor = EmitCursor(ctx_, next_, request, done.state);
  done.bytes += cursor.bytes;
  done.state = cursor.state;
  return done;
}

// Each row goes out the cheapest of its ways, tried in full: the bytes of a shift and its
// repair depend on the moves and colour changes between the cells it leaves wrong.
void TScreenEmitter::PutRow(int y, TEmitted& done) {
  if (!RowToWrite(y)) return;
  bool stale = staleRows_[static_cast<std::size_t>(y)];
  const TScreenCell* shown = shown_.Row(y);
  const TScreenCell* next = next_.Row(y);
  TEmitted best = EmitRow(ctx_, shown, stale, next, y, std::nullopt, done.state);
  if (!stale) {
    const TShiftChoices& shifts = Shifts(y);
    for (const std::optional<TRowShift>& shift : {shifts.open, shifts.bounded}) {
      if (!shift) continue;
      TEmitted tried = EmitRow(ctx_, shown, false, next, y, shift, done.state);
      if (tried.bytes.size() < best.bytes.size()) best = std::move(tried);
    }
  }
  done.bytes += best.bytes;
  done.state = best.state;
}

bool TScreenEmitter::RowToWrite(int y) const {
  static_assert(sizeof(TScreenCell) == 2, "cells compare as bytes");
  return staleRows_[static_cast<std::size_t>(y)] ||
         std::memcmp(next_.Row(y), shown_.Row(y), sizeof(TScreenCell) * next_.Width()) != 0;
}

int TScreenEmitter::RowsToWrite() const {
  int n = 0;
  for (int y = 0; y < next_.Height(); ++y) n += RowToWrite(y);
  return n;
}

// Where many rows changed the order saves next to nothing and the second try would double
// the work.
bool TScreenEmitter::FewOtherRowsToWrite(int y) const {
  constexpr int kFew = 3;
  int changed = 0;
  for (int r = 0; r < next_.Height() && changed <= kFew; ++r)
    if (r != y && RowToWrite(r)) ++changed;
  return changed >= 1 && changed <= kFew;
}

const TShiftChoices& TScreenEmitter::Shifts(int y) {
  std::optional<TShiftChoices>& cached = shifts_[static_cast<std::size_t>(y)];
  if (!cached) {
    std::vector<bool> stale(static_cast<std::size_t>(ctx_.width), false);
    cached = FindRowShifts({shown_.Row(y), stale, next_.Row(y), ctx_.width},
                           ctx_.caps.insertChars, ctx_.caps.deleteChars);
  }
  return *cached;
}
