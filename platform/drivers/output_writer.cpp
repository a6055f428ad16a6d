#include "platform/drivers/output_writer.h"

#include <algorithm>
#include <cstring>

#include "platform/drivers/output_writer_sequences.h"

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
    term_ = TTerminalState{};
    out_ += caps_.exitAcs;
    out_ += "\x1b[0m\x1b[H\x1b[2J";
    term_.sgr = TRendition{};
    term_.cursorKnown = true;
  }
  TCursorRequest request{cursor, cursorVisible, cursorBlock};
  int cursorRow = repaintAll_ || !cursorVisible ? -1 : cursor.y;
  if (cursorRow >= 0 && cursorRow < next.Height() && RowChanged(next, cursorRow) &&
      FewOtherRowsChanged(next, cursorRow))
    PutScreenCursorRowLastIfShorter(next, request, cursorRow);
  else
    PutScreen(next, request, -1);
  repaintAll_ = false;
  return std::move(out_);
}

// The cursor stays on while cells are drawn: the update goes out in one write, and hiding
// it around every change would double what a one-cell update costs.
void TOutputWriter::PutScreen(const TScreenBuffer& next, const TCursorRequest& request,
                              int lastRow) {
  for (int y = 0; y < next.Height(); ++y)
    if (y != lastRow) UpdateRow(next, y);
  if (lastRow >= 0) UpdateRow(next, lastRow);
  SetAcs(false);
  UpdateCursor(request.at, request.visible, request.block, next);
}

// Typing changes the cursor's row and a status line elsewhere: with the cursor's row
// written last the cursor is where it belongs, with no move back. Both orders are tried.
void TOutputWriter::PutScreenCursorRowLastIfShorter(const TScreenBuffer& next,
                                                    const TCursorRequest& request,
                                                    int cursorRow) {
  TScreenBuffer shownBefore = shown_;
  TTerminalState termBefore = term_;
  std::optional<bool> shownCursor = cursorShown_, blockCursor = cursorBlock_;
  PutScreen(next, request, -1);
  std::string inOrder = std::move(out_);
  TTerminalState termInOrder = term_;
  shown_ = std::move(shownBefore);
  term_ = termBefore;
  cursorShown_ = shownCursor;
  cursorBlock_ = blockCursor;
  out_.clear();
  PutScreen(next, request, cursorRow);
  if (inOrder.size() <= out_.size()) {
    out_ = std::move(inOrder);
    term_ = termInOrder;
  }
}

bool TOutputWriter::RowChanged(const TScreenBuffer& next, int y) const {
  static_assert(sizeof(TScreenCell) == 2, "cells compare as bytes");
  return std::memcmp(next.Row(y), shown_.Row(y), sizeof(TScreenCell) * next.Width()) != 0;
}

// Where many rows changed the order saves next to nothing and the second try would double
// the work.
bool TOutputWriter::FewOtherRowsChanged(const TScreenBuffer& next, int y) const {
  constexpr int kFew = 3;
  int changed = 0;
  for (int r = 0; r < next.Height() && changed <= kFew; ++r)
    if (r != y && RowChanged(next, r)) ++changed;
  return changed >= 1 && changed <= kFew;
}

// Each row goes out the cheapest of its ways, tried in full: the bytes of a shift and its
// repair depend on the moves and colour changes between the cells it leaves wrong.
void TOutputWriter::UpdateRow(const TScreenBuffer& next, int y) {
  int w = next.Width();
  stale_.assign(static_cast<std::size_t>(w), repaintAll_);
  if (!repaintAll_ && !RowChanged(next, y)) return;
  TShiftChoices shifts;
  if (!repaintAll_)
    shifts = FindRowShifts({shown_.Row(y), stale_, next.Row(y), w}, caps_.insertChars,
                           caps_.deleteChars);
  if (!shifts.open && !shifts.bounded) {
    PutRowChanges(next, y);
    return;
  }
  TRowAttempt best = Attempt(next, y, std::nullopt);
  for (const std::optional<TRowShift>& shift : {shifts.open, shifts.bounded}) {
    if (!shift) continue;
    TRowAttempt tried = Attempt(next, y, shift);
    if (tried.bytes.size() < best.bytes.size()) best = std::move(tried);
  }
  out_ += best.bytes;
  term_ = best.state;
  std::copy(next.Row(y), next.Row(y) + w, shown_.Row(y));
  stale_.assign(stale_.size(), false);
}

// Every way leaves the row showing `next`; only the bytes and the state differ, so the row
// and the state are put back for the next try.
TOutputWriter::TRowAttempt TOutputWriter::Attempt(const TScreenBuffer& next, int y,
                                                  const std::optional<TRowShift>& shift) {
  int w = next.Width();
  std::size_t start = out_.size();
  TTerminalState before = term_;
  std::vector<TScreenCell> row(shown_.Row(y), shown_.Row(y) + w);
  std::vector<bool> stale = stale_;
  if (shift) PutShift(next, y, *shift);
  PutRowChanges(next, y);
  TRowAttempt tried{out_.substr(start), term_};
  out_.resize(start);
  term_ = before;
  std::copy(row.begin(), row.end(), shown_.Row(y));
  stale_ = std::move(stale);
  return tried;
}

void TOutputWriter::PutShift(const TScreenBuffer& next, int y, const TRowShift& shift) {
  int w = next.Width();
  if (shift.count > 0) {
    if (shift.end < w) DeleteCells(next, shift.end - shift.count, y, shift.count);
    InsertCells(next, shift.at, y, shift.count);
  } else {
    DeleteCells(next, shift.at, y, -shift.count);
    if (shift.end < w) InsertCells(next, shift.end + shift.count, y, -shift.count);
  }
}

void TOutputWriter::InsertCells(const TScreenBuffer& next, int x, int y, int count) {
  MoveTo(next, x, y);
  out_ += ansi::Csi(count, '@');
  InsertIntoRow(shown_.Row(y), stale_, x, count);
}

void TOutputWriter::DeleteCells(const TScreenBuffer& next, int x, int y, int count) {
  MoveTo(next, x, y);
  out_ += ansi::Csi(count, 'P');
  DeleteFromRow(shown_.Row(y), stale_, x, count);
}
