#include "platform/drivers/output_writer_screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "runtime/cursor_moves.h"

namespace {

// The cells of a row that differ, counted up to three; most of a changed row is the same,
// and passed two cells at a time.
int FewChangedCells(const TScreenCell* shown, const TScreenCell* next, int width) {
  int changed = 0, x = 0;
  while (changed < 3 && x < width) {
    if (x + 2 <= width && std::memcmp(shown + x, next + x, 2 * sizeof(TScreenCell)) == 0) {
      x += 2;
      continue;
    }
    changed += shown[x] != next[x];
    ++x;
  }
  return changed;
}

}  // namespace

TScreenEmitter::TScreenEmitter(const TWriterContext& ctx, const TScreenBuffer& shown,
                               const std::vector<bool>& staleRows, const TScreenBuffer& next)
    : ctx_(ctx),
      shown_(shown),
      staleRows_(staleRows),
      next_(next),
      shifts_(static_cast<std::size_t>(next.Height())) {
  static_assert(std::has_unique_object_representations_v<TScreenCell>, "cells compare as bytes");
  const auto h = static_cast<std::size_t>(next.Height());
  toWrite_.resize(h);
  differs_.resize(h);
  for (std::size_t y = 0; y < h; ++y) {
    const int row = static_cast<int>(y);
    differs_[y] =
        std::memcmp(next_.Row(row), shown_.Row(row), sizeof(TScreenCell) * next_.Width()) != 0;
    toWrite_[y] = differs_[y] || staleRows_[y] || ctx_.knownColumns < ctx_.width;
  }
}

// Typing changes the cursor's row and a status line elsewhere: with the cursor's row
// written last the cursor is where it belongs, with no move back. With it written first the
// cursor is saved there and the other rows, a line scroll's repairs and the line:column
// indicator, go out each from where the one before left the cursor, ending in the colours
// the next update starts in. The orders that differ are tried.
TEmitted TScreenEmitter::Emit(const TCursorRequest& request, const TTerminalState& state,
                              bool tryOrders, std::size_t budget) {
  int y = request.at.y;
  firstRows_.clear();
  TEmitted best = InOrder(request, state, -1, budget);
  // Another order saves the move back to the cursor at most, and little besides: where that
  // move is a few bytes, trying them costs more work than it can save bytes.
  constexpr std::size_t kFewBytes = 3;
  if (!tryOrders || !request.visible || y < 0 || y >= next_.Height() || !RowToWrite(y) ||
      closing_ <= kFewBytes || !FewOtherRowsToWrite(y))
    return best;
  auto cost = [&](const TEmitted& e) { return e.bytes.size() + PenDebt(request, e.state); };
  auto keepCheaper = [&](TEmitted tried) {
    if (cost(tried) < cost(best)) best = std::move(tried);
  };
  if (RowsToWriteBetween(y + 1, next_.Height()))
    keepCheaper(InOrder(request, state, y, std::min(budget, cost(best))));
  if (RowsToWriteBetween(0, y) || (ctx_.caps.saveCursor && PenDebt(request, best.state) > 0))
    keepCheaper(CursorRowFirst(request, state, std::min(budget, cost(best))));
  return best;
}

// The next key most likely writes where the cursor is, in that cell's colours: an update
// that leaves them set spares the next one their change, which in the VGA colours is longer
// than most moves. Not in the terminal's own 16, where it is as short as the moves it would
// be traded for and the guess costs more often than it saves.
std::size_t TScreenEmitter::PenDebt(const TCursorRequest& request,
                                    const TTerminalState& state) const {
  const TPoint& at = request.at;
  if (ctx_.caps.form == TColourForm::basic || !request.visible || at.x < 0 || at.y < 0 ||
      at.x >= next_.Width() || at.y >= next_.Height())
    return 0;
  return LookChangeSize(state.sgr ? &*state.sgr : nullptr,
                        ctx_.renditions[next_.At(at.x, at.y).attr]);
}

// After the cursor's row, each time the row whose first change is the cheapest to reach
// from where the one before ended (a move and a colour change): the few rows an update has
// here are taken in the order that saves most of the moves between them.
TEmitted TScreenEmitter::CursorRowFirst(const TCursorRequest& request, const TTerminalState& state,
                                        std::size_t budget) {
  TEmitted done{{}, state, std::nullopt};
  std::size_t remaining = LeastOfAllRows();
  if (remaining >= budget) return GiveUp(done, budget);
  auto put = [&](int y) {
    remaining -= rowLeast_[static_cast<std::size_t>(y)];
    // The move to the cursor's place after the first row may have used up the budget.
    const std::size_t spent = done.bytes.size() + remaining;
    PutRow(y, request, done, spent < budget ? budget - spent : 0);
    return done.bytes.size() + remaining < budget;
  };
  if (RowToWrite(request.at.y)) {
    remaining -= rowLeast_[static_cast<std::size_t>(request.at.y)];
    PutFirstRow(request.at.y, request, done, budget - remaining);
    if (done.bytes.size() + remaining >= budget) return GiveUp(done, budget);
  }
  // A row whose last change is short of the cursor's place (a blank typed: an insertion
  // alone) takes the cursor there now, to be saved in the colours it is in.
  if (!done.passed && ctx_.caps.saveCursor) {
    TEmitted there = EmitCursor(ctx_, next_, request, done.state, &scratch_);
    done.bytes += there.bytes;
    done.state = there.state;
    if (done.state.cursorKnown && done.state.at.x == request.at.x &&
        done.state.at.y == request.at.y && !done.state.acsOn)
      done.passed =
          TPassed{done.bytes.size(), done.state, done.bytes.size(), done.state.sgr, std::nullopt};
  }
  std::vector<int> left;
  for (int y = 0; y < next_.Height(); ++y)
    if (y != request.at.y && RowToWrite(y)) left.push_back(y);
  while (!left.empty()) {
    std::size_t pick = 0, cheapest = SIZE_MAX;
    for (std::size_t i = 0; i < left.size(); ++i)
      if (std::size_t cost = CostToStart(done.state, left[i]); cost < cheapest) {
        cheapest = cost;
        pick = i;
      }
    int y = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!put(y)) return GiveUp(done, budget);
  }
  return Finish(request, done);
}

std::size_t TScreenEmitter::CostToStart(const TTerminalState& state, int y) const {
  const TScreenCell *shown = shown_.Row(y), *next = next_.Row(y);
  int x = 0;
  if (!staleRows_[static_cast<std::size_t>(y)])
    while (x < ctx_.width - 1 && shown[x] == next[x]) ++x;
  std::size_t cost = PlanMove(PlaceOf(state, ctx_.width), x, y).length;
  const TRendition& starts = ctx_.renditions[next[x].attr];
  cost += LookChangeSize(state.sgr ? &*state.sgr : nullptr, starts);
  return cost;
}

// The cursor stays on while cells are drawn: the update goes out in one write, and hiding
// it around every change would double what a one-cell update costs.
TEmitted TScreenEmitter::InOrder(const TCursorRequest& request, const TTerminalState& state,
                                 int last, std::size_t budget) {
  TEmitted done{{}, state, std::nullopt};
  // Given up as soon as what is written and the least the rows left take reach the budget.
  std::size_t remaining = LeastOfAllRows();
  if (remaining >= budget) return GiveUp(done, budget);
  bool first = true;
  auto put = [&](int y) {
    if (!RowToWrite(y)) return true;
    remaining -= rowLeast_[static_cast<std::size_t>(y)];
    const std::size_t room = budget - done.bytes.size() - remaining;
    first ? PutFirstRow(y, request, done, room) : (void)PutRow(y, request, done, room);
    first = false;
    return done.bytes.size() + remaining < budget;
  };
  for (int y = 0; y < next_.Height(); ++y)
    if (y != last && !put(y)) return GiveUp(done, budget);
  if (last >= 0 && !put(last)) return GiveUp(done, budget);
  return Finish(request, done);
}

// A given-up update is as long as the budget, so that every caller drops it.
TEmitted TScreenEmitter::GiveUp(TEmitted& done, std::size_t budget) {
  done.bytes.resize(std::max(done.bytes.size(), budget));
  return std::move(done);
}

// Any way of writing a changed cell or two takes a byte for each; three or more may go out
// as one sequence of three bytes at least (a shift, an erase, a repeat, a wide glyph). A
// row whose cells are not known takes a byte at least. The moves are not counted: one may
// be free (a glyph written in the last column may take the cursor on to the next row).
std::size_t TScreenEmitter::LeastOfRow(int y) const {
  if (!RowToWrite(y)) return 0;
  if (staleRows_[static_cast<std::size_t>(y)]) return 1;
  const TScreenCell *shown = shown_.Row(y), *next = next_.Row(y);
  return static_cast<std::size_t>(FewChangedCells(shown, next, next_.Width()));
}

std::size_t TScreenEmitter::LeastOfAllRows() {
  if (rowLeast_.empty()) {
    rowLeast_.resize(static_cast<std::size_t>(next_.Height()));
    for (int y = 0; y < next_.Height(); ++y)
      allRowsLeast_ += rowLeast_[static_cast<std::size_t>(y)] = LeastOfRow(y);
  }
  return allRowsLeast_;
}

TEmitted TScreenEmitter::Finish(const TCursorRequest& request, TEmitted& done) {
  TEmitted cursor = EmitCursor(ctx_, next_, request, done.state, &scratch_);
  closing_ = cursor.bytes.size();
  if (ctx_.caps.saveCursor && done.passed && (done.state.cursorKnown || done.state.marginRow >= 0))
    return BackBySavedCursor(request, done, cursor);
  done.bytes += cursor.bytes;
  done.state = cursor.state;
  return done;
}

namespace {
constexpr std::string_view kSave =
                               "\x1b"
                               "7",
                           kRestore =
                               "\x1b"
                               "8";
}  // namespace

// A cursor waiting at the right margin may wait there through the restore, and the next
// glyph would wrap first: a carriage return ends the wait.
std::string TScreenEmitter::RestoreBytes(const TTerminalState& from) const {
  std::string bytes = from.cursorKnown ? "" : "\r";
  if (from.acsOn) bytes += ctx_.caps.exitAcs;
  return bytes += kRestore;
}

// The restore brings back the colours and the character set of the moment it was saved.
TTerminalState TScreenEmitter::Restored(const TEmitted& done, bool last) const {
  TTerminalState restored = done.passed->state;
  if (last) restored.sgr = done.passed->lastSgr;
  restored.cursorShown = done.state.cursorShown;
  restored.cursorBlock = done.state.cursorBlock;
  return restored;
}

std::size_t TScreenEmitter::RestoreCost(const TEmitted& done) const {
  return (done.passed->savedLast ? 0 : kSave.size()) + RestoreBytes(done.state).size();
}

void TScreenEmitter::PutSave(TEmitted& done, bool last) const {
  if (done.passed->savedLast) return;
  done.bytes.insert(last ? done.passed->lastOffset : done.passed->offset, kSave);
  done.passed->savedLast = last;
}

// Saving the cursor where the update first had it where it must end, and restoring it
// last, costs four bytes; moving back to it costs up to eight. Saved at the last moment it
// was there, the colours it comes back in are those of the cell after it, which the next
// update is likely to start with (a page's text).
TEmitted TScreenEmitter::BackBySavedCursor(const TCursorRequest& request, TEmitted& done,
                                           const TEmitted& moveBack) {
  bool last = done.passed->savedLast.value_or(true);
  TEmitted back = EmitCursor(ctx_, next_, request, Restored(done, last), &scratch_);
  if (RestoreCost(done) + back.bytes.size() + PenDebt(request, back.state) >=
      moveBack.bytes.size() + PenDebt(request, moveBack.state)) {
    done.bytes += moveBack.bytes;
    done.state = moveBack.state;
    return done;
  }
  PutSave(done, last);
  done.bytes += RestoreBytes(done.state);
  done.bytes += back.bytes;
  done.state = back.state;
  return done;
}

// Each row goes out the cheapest of its ways, tried in full: the bytes of a shift and its
// repair depend on the moves and colour changes between the cells it leaves wrong. Each
// way is tried only as far as it may still beat the ways tried before it and `room`.
bool TScreenEmitter::PutRow(int y, const TCursorRequest& request, TEmitted& done,
                            std::size_t room) {
  if (!RowToWrite(y)) return true;
  bool stale = staleRows_[static_cast<std::size_t>(y)];
  const TScreenCell* shown = shown_.Row(y);
  const TScreenCell* next = next_.Row(y);
  std::optional<TPoint> watch;
  if (request.visible && !done.passed) watch = request.at;
  TEmitted best =
      EmitRow(ctx_, shown, stale, next, y, std::nullopt, done.state, watch, room, &scratch_);
  // Given up, the plain way tells only that it takes `room` at least: the other ways are
  // then weighed as for a row that long or longer, every one the longest would try.
  const bool cut = best.bytes.size() >= room;
  if (!stale) {
    // A shift's sequences take three bytes each at least, and every cell left to write one
    // (every run of them, where the terminal erases or repeats). A row of a cell or two
    // written as it is may still cost more than a shift where its colours change twice
    // (a window's edge moved sideways over the desktop).
    constexpr std::size_t kDearForFewCells = 10;
    const TShiftChoices& shifts = Shifts(y, cut || best.bytes.size() > kDearForFewCells);
    bool runs = (ctx_.caps.eraseChars && ctx_.caps.backColorErase) || ctx_.caps.repeatChar;
    auto least = [runs](int sequences, int cells) {
      return static_cast<std::size_t>(3 * sequences + (runs ? cells > 0 : cells));
    };
    const std::pair<const std::optional<TRowShift>&, std::size_t> ways[] = {
        {shifts.open, least(1, shifts.openCells)}, {shifts.bounded, least(2, shifts.boundedCells)}};
    for (const auto& [shift, leastBytes] : ways) {
      if (!shift || leastBytes >= best.bytes.size()) continue;
      TEmitted tried = EmitRow(ctx_, shown, false, next, y, shift, done.state, watch,
                               std::min(room, best.bytes.size()), &scratch_);
      if (tried.bytes.size() < best.bytes.size()) best = std::move(tried);
    }
  }
  // Once the cursor has been where it ends, a row may also start from there, brought back
  // with its colours by a restore: a row the cursor's row is far from, in colours it shares
  // (the line:column indicator beside the frame).
  // Tried for short rows only (a few cells far from the cursor): a long row saves no more
  // and costs twice the work.
  constexpr std::size_t kShortRow = 32;
  if (ctx_.caps.saveCursor && done.passed &&
      (done.state.cursorKnown || done.state.marginRow >= 0) &&
      RestoreCost(done) < std::min(room, best.bytes.size()) &&
      ((best.bytes.size() <= kShortRow && RestoreMayPay(done, y)) ||
       ((cut || best.bytes.size() > kShortRow) && RestoreStartsCheaper(done, y)))) {
    std::optional<bool> restoredLast;
    std::size_t bestCost = best.bytes.size();
    for (bool last : {true, false}) {
      if (done.passed->savedLast && *done.passed->savedLast != last) continue;
      TEmitted tried = EmitRow(ctx_, shown, stale, next, y, std::nullopt, Restored(done, last),
                               watch, std::min(room, bestCost) - RestoreCost(done), &scratch_);
      if (RestoreCost(done) + tried.bytes.size() < bestCost) {
        bestCost = RestoreCost(done) + tried.bytes.size();
        best = std::move(tried);
        restoredLast = last;
      }
    }
    if (restoredLast) {
      PutSave(done, *restoredLast);
      done.bytes += RestoreBytes(done.state);
    }
  }
  if (const std::optional<TPassed>& p = best.passed)
    done.passed = TPassed{done.bytes.size() + p->offset, p->state,
                          done.bytes.size() + p->lastOffset, p->lastSgr, std::nullopt};
  done.bytes += best.bytes;
  done.state = best.state;
  return !cut;
}

// Every order writes its first row from the state the update starts in, and two of them
// start with the cursor's row. A row found as though tried in full is that row whatever
// the room; one given up is given up again in less room.
void TScreenEmitter::PutFirstRow(int y, const TCursorRequest& request, TEmitted& done,
                                 std::size_t room) {
  for (const TFirstRow& f : firstRows_)
    if (f.y == y && (f.full || (f.room >= room && f.done.bytes.size() >= f.room))) {
      done = f.done;
      return;
    }
  bool full = PutRow(y, request, done, room);
  firstRows_.push_back(TFirstRow{y, room, full, done});
}

// A long row only where the restore brings back the colours it starts in for less than
// changing to them from where the cursor is: a page's text after the scroll bar's thumb.
bool TScreenEmitter::RestoreStartsCheaper(const TEmitted& done, int y) const {
  const std::size_t fromHere = CostToStart(done.state, y);
  for (bool last : {true, false}) {
    if (done.passed->savedLast && *done.passed->savedLast != last) continue;
    if (RestoreCost(done) + CostToStart(Restored(done, last), y) < fromHere) return true;
  }
  return false;
}

// Only where the saved cursor is on a nearer row, or has the colours the row starts in and
// the cursor now has not.
bool TScreenEmitter::RestoreMayPay(const TEmitted& done, int y) const {
  const TTerminalState& now = done.state;
  const TPassed& saved = *done.passed;
  int nowRow = now.cursorKnown ? now.at.y : now.marginRow;
  if (std::abs(y - saved.state.at.y) < std::abs(y - nowRow)) return true;
  const TScreenCell *shown = shown_.Row(y), *next = next_.Row(y);
  int x = 0;
  if (!staleRows_[static_cast<std::size_t>(y)])
    while (x < ctx_.width - 1 && shown[x] == next[x]) ++x;
  const TRendition& starts = ctx_.renditions[next[x].attr];
  auto has = [&starts](const std::optional<TRendition>& pen) {
    return pen && SameLook(*pen, starts);
  };
  return (has(saved.state.sgr) || has(saved.lastSgr)) && !has(now.sgr);
}

bool TScreenEmitter::RowToWrite(int y) const { return toWrite_[static_cast<std::size_t>(y)] != 0; }

bool TScreenEmitter::RowsToWriteBetween(int from, int to) const {
  for (int y = from; y < to; ++y)
    if (RowToWrite(y)) return true;
  return false;
}

std::size_t TScreenEmitter::LeastBytes() const {
  std::size_t least = 0;
  for (int y = 0; y < next_.Height(); ++y) {
    if (staleRows_[static_cast<std::size_t>(y)]) {
      least += 2;
      continue;
    }
    if (!differs_[static_cast<std::size_t>(y)]) continue;
    const TScreenCell *shown = shown_.Row(y), *next = next_.Row(y);
    int changed = FewChangedCells(shown, next, next_.Width());
    // A move to the row, then a byte a cell or a sequence of three for a run of them.
    if (changed > 0) least += 1 + static_cast<std::size_t>(changed);
  }
  return least;
}

int TScreenEmitter::RowsToWrite() const {
  int n = 0;
  for (int y = 0; y < next_.Height(); ++y) n += RowToWrite(y);
  return n;
}

// Where many rows changed the order saves next to nothing and the second try would double
// the work. A line scroll leaves a few cells to repair in other rows (a scroll bar's arrows
// and thumb) besides a status row.
bool TScreenEmitter::FewOtherRowsToWrite(int y) const {
  constexpr int kFew = 6;
  int changed = 0;
  for (int r = 0; r < next_.Height() && changed <= kFew; ++r)
    if (r != y && RowToWrite(r)) ++changed;
  return changed >= 1 && changed <= kFew;
}

const TShiftChoices& TScreenEmitter::Shifts(int y, bool fewCellsToo) {
  TCachedShifts& cached = shifts_[static_cast<std::size_t>(y)];
  if (!cached.choices || (fewCellsToo && !cached.fewCellsToo)) {
    // The columns a resize added show what the terminal chose: a shift may still push
    // them off the margin (a frame's right edge moved out to the new one).
    if (addedColumns_.empty()) {
      addedColumns_.assign(static_cast<std::size_t>(ctx_.width), 0);
      std::fill(addedColumns_.begin() + std::min(ctx_.knownColumns, ctx_.width),
                addedColumns_.end(), 1);
    }
    cached.choices = FindRowShifts({shown_.Row(y), addedColumns_, next_.Row(y), ctx_.width},
                                   ctx_.caps.insertChars, ctx_.caps.deleteChars, fewCellsToo);
    cached.fewCellsToo = fewCellsToo;
  }
  return *cached.choices;
}
