#include "platform/drivers/resize_question.h"

namespace {

// A terminal on this machine answers within a millisecond, one over a network within its
// round trip; beyond this the paint goes without the answer and repaints every row.
constexpr int kAwaitMs = 100;

}  // namespace

std::optional<int> RowsDroppedAbove(TCellPoint before, TPoint sizeBefore, TPoint sizeNow,
                                    TPoint report) {
  const int lost = sizeBefore.y - sizeNow.y;
  const int dropped = before.y - report.y;
  if (lost <= 0 || dropped < 0 || dropped > lost) return std::nullopt;
  // At the top row the cursor may have been held there while more rows went; at the last
  // row, held there while fewer went than its coming down would mean.
  if (report.y == 0) return std::nullopt;
  if (report.y == sizeNow.y - 1 && before.y > report.y) return std::nullopt;
  // Its column stays where the new width has it; elsewhere the report is another's.
  if (before.x < sizeNow.x && report.x != before.x) return std::nullopt;
  return dropped;
}

std::string TResizeQuestion::Ask(std::optional<TCellPoint> cursor, TPoint sizeBefore,
                                 TPoint sizeNow, std::int64_t nowMs) {
  open_ = false;
  dropped_.reset();
  if (slow_ || !cursor || cursor->y == 0 || sizeNow.y >= sizeBefore.y || sizeNow.x < 1 ||
      sizeNow.y < 2)
    return {};
  ++due_;
  open_ = true;
  askedMs_ = nowMs;
  before_ = *cursor;
  sizeBefore_ = sizeBefore;
  sizeNow_ = sizeNow;
  return "\x1b[6n";
}

bool TResizeQuestion::Hear(TPoint report) {
  if (due_ == 0) return false;
  if (--due_ == 0 && open_) dropped_ = RowsDroppedAbove(before_, sizeBefore_, sizeNow_, report);
  return true;
}

int TResizeQuestion::MsToAwait(std::int64_t nowMs) const {
  if (due_ == 0) return 0;
  std::int64_t left = askedMs_ + kAwaitMs - nowMs;
  return left > 0 ? static_cast<int>(left) : 0;
}

std::optional<int> TResizeQuestion::TakeRowsDropped() {
  if (open_ && due_ > 0) slow_ = true;
  open_ = false;
  std::optional<int> dropped = dropped_;
  dropped_.reset();
  return dropped;
}

void TResizeQuestion::Forget() {
  due_ = 0;
  slow_ = false;
  open_ = false;
  dropped_.reset();
}
