/*
 * Keeps a running byte total of the undo records and drops the oldest when it passes the budget;
 * the total stays right only if a merge into the newest record is reported through Resized with
 * its old cost.
 */
#include "platform/editors/undo_history.h"

#include <utility>

void TUndoHistory::Push(TUndoRecord record) {
  record.serial = nextSerial_++;
  used_ += Cost(record);
  records_.push_back(std::move(record));
  Trim();
}

void TUndoHistory::Resized(std::size_t oldCost) {
  used_ = used_ - oldCost + Cost(records_.back());
  Trim();
}

TUndoRecord TUndoHistory::Pop() {
  TUndoRecord r = std::move(records_.back());
  records_.pop_back();
  used_ -= Cost(r);
  return r;
}

void TUndoHistory::Clear() {
  records_.clear();
  used_ = 0;
  base_ = nextSerial_++;
}

// The newest record stays even when it alone exceeds the budget. base_ takes the serial of the
// last one dropped, the state the remaining records lead back to.
void TUndoHistory::Trim() {
  while (used_ > kMemoryBudget && records_.size() > 1) {
    used_ -= Cost(records_.front());
    base_ = records_.front().serial;
    records_.pop_front();
  }
}
