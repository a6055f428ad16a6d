#pragma once
// The recent edits of a text, newest last, for undo. Each record says which stretch of the
// text it changed and what that stretch held before, so one record can stand for a run
// of typing, a paste or a whole replace-all. The history keeps at most a memory budget of
// records; the oldest go first.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct TSelection {
  std::size_t anchor = 0;  // where selecting started
  std::size_t cursor = 0;  // where the cursor is; the selection lies between the two
  friend bool operator==(const TSelection&, const TSelection&) = default;
};

// What kind of edit a record holds; runs of one kind at one place merge into one record.
enum class TEditKind : std::uint8_t { other, typing, backspace, deleteForward };

struct TUndoRecord {
  std::size_t pos = 0;             // where the changed stretch begins
  std::string removed;             // what the stretch held before
  std::size_t insertedLength = 0;  // its length now
  TSelection before;               // the selection to restore on undo
  TEditKind kind = TEditKind::other;
  std::uint64_t serial = 0;  // identifies the text state after this record
};

class TUndoHistory {
 public:
  // Bytes of records the history may hold.
  static constexpr std::size_t kMemoryBudget = 1 << 20;

  bool Empty() const { return records_.empty(); }
  TUndoRecord& Newest() { return records_.back(); }
  const TUndoRecord& Newest() const { return records_.back(); }
  // Adds a record and drops the oldest ones beyond the budget.
  void Push(TUndoRecord record);
  // The newest record changed size (it grew by merging).
  void Resized(std::size_t oldCost);
  TUndoRecord Pop();
  void Clear();
  // The state the text is in: the newest record's serial, or the state before the oldest
  // record kept.
  std::uint64_t State() const { return records_.empty() ? base_ : records_.back().serial; }
  static std::size_t Cost(const TUndoRecord& r) {
    return sizeof(TUndoRecord) + r.removed.capacity();
  }
  std::size_t MemoryUsed() const { return used_; }

 private:
  void Trim();

  std::deque<TUndoRecord> records_;
  std::size_t used_ = 0;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t base_ = 0;
};
