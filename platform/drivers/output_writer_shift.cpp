#include "platform/drivers/output_writer_shift.h"

#include <algorithm>

namespace {

// Counts, for every candidate shift, the cells that would still be wrong after it, with
// running sums so that each boundary costs one step.
class TShiftSearch {
 public:
  explicit TShiftSearch(const TRowPair& row) : row_(row), w_(row.width) {
    wrongBefore_.assign(static_cast<std::size_t>(w_) + 1, 0);
    for (int x = 0; x < w_; ++x) wrongBefore_[x + 1] = wrongBefore_[x] + !Shows(x, x);
    first_ = 0;
    while (first_ < w_ && Shows(first_, first_)) ++first_;
  }

  TShiftChoices Find(bool canInsert, bool canDelete, bool fewCellsToo) {
    int plain = WrongAsIs(first_, w_);
    // A shift costs a sequence of three bytes or more and its blanks; a change of a cell or
    // two (a digit of a counter, a character typed at the end of a line) is cheaper as it
    // is, unless the caller found the cells dear to write (colours changed for them).
    if (plain == 0 || (plain <= kFewestWorthAShift && !fewCellsToo)) return {};
    // A shift by k leaves k cells to write at least (the ones it blanks): from the distance
    // that costs as much as the rewrite, or as the best shift of each kind found, none can
    // be taken any more.
    for (int k = 1; first_ + k < w_ && k < plain && (k < open_.cost || k < bounded_.cost); ++k) {
      if (canInsert && LinesUp(first_, first_ + k)) TryInsert(k, canDelete);
      if (canDelete && LinesUp(first_ + k, first_)) TryDelete(k, canInsert);
    }
    TShiftChoices found;
    if (open_.cost < plain) found.open = open_.shift;
    if (bounded_.cost < plain) found.bounded = bounded_.shift;
    found.openCells = open_.cost;
    found.boundedCells = bounded_.cost;
    return found;
  }

 private:
  static constexpr int kFewestWorthAShift = 2;

  struct TBest {
    int cost = 1 << 30;
    TRowShift shift;
    void Offer(int c, const TRowShift& s) {
      if (c < cost) {
        cost = c;
        shift = s;
      }
    }
  };

  // The terminal's cell `from` shows what cell `to` should.
  bool Shows(int from, int to) const {
    return !row_.stale[from] && row_.shown[from] == row_.next[to];
  }
  // The cells from `from` on land right from `to` on, as far as the first few tell, some of
  // them are wrong there now and not all are blanks: a shift that pays starts with such a
  // run. Checking it first keeps text rows (whose letters recur all along) and blank
  // stretches (which land on blanks anywhere, and cost little to write) from trying a shift
  // for every column; five cells, not three, because a page of new words meets the old
  // row's common syllables at many distances, while a real shift carries the rest of a line.
  bool LinesUp(int from, int to) const {
    constexpr int kRun = 5;
    bool fixesOne = false, carriesText = false;
    for (int i = 0; i < kRun && from + i < w_ && to + i < w_; ++i) {
      if (!Shows(from + i, to + i)) return false;
      fixesOne = fixesOne || !Shows(to + i, to + i);
      carriesText = carriesText || row_.shown[from + i].glyph != U' ';
    }
    return fixesOne && carriesText;
  }
  int WrongAsIs(int lo, int hi) const { return lo < hi ? wrongBefore_[hi] - wrongBefore_[lo] : 0; }
  int WrongMoved(int lo, int hi) const { return lo < hi ? movedBefore_[hi] - movedBefore_[lo] : 0; }

  // Running sums of the cells wrong once the cells from `lo` on show those `k` columns away.
  void CountMoved(int lo, int hi, int k) {
    movedBefore_.assign(static_cast<std::size_t>(w_) + 1, 0);
    for (int x = 0; x < w_; ++x)
      movedBefore_[x + 1] = movedBefore_[x] + (x >= lo && x < hi && !Shows(x - k, x));
  }

  // Inserting k at the first wrong cell blanks k cells and pushes k off the margin. Deleting
  // k just before a boundary e first keeps everything from e on, the margin too: the
  // insertion then pushes off the cells that deletion blanked.
  void TryInsert(int k, bool canDelete) {
    int a = first_;
    CountMoved(a + k, w_, k);
    open_.Offer(k + WrongMoved(a + k, w_), {a, k, w_});
    if (!canDelete) return;
    for (int e = a + k + 1; e < w_; ++e)
      bounded_.Offer(k + WrongMoved(a + k, e) + WrongAsIs(e, w_), {a, k, e});
  }

  // Deleting k at the first wrong cell blanks the last k; inserting k just before a boundary
  // e afterwards puts everything from e on back and blanks the k cells before e instead.
  void TryDelete(int k, bool canInsert) {
    int a = first_;
    CountMoved(a, w_ - k, -k);
    open_.Offer(WrongMoved(a, w_ - k) + k, {a, -k, w_});
    if (!canInsert) return;
    for (int e = a + k + 1; e < w_; ++e)
      bounded_.Offer(WrongMoved(a, e - k) + k + WrongAsIs(e, w_), {a, -k, e});
  }

  const TRowPair& row_;
  int w_;
  int first_;
  std::vector<int> wrongBefore_;
  std::vector<int> movedBefore_;
  TBest open_;
  TBest bounded_;
};

}  // namespace

TShiftChoices FindRowShifts(const TRowPair& row, bool canInsert, bool canDelete, bool fewCellsToo) {
  if (row.width < 2 || (!canInsert && !canDelete)) return {};
  return TShiftSearch(row).Find(canInsert, canDelete, fewCellsToo);
}

void InsertIntoRow(TScreenCell* row, TStaleFlags& stale, int at, int count) {
  int w = static_cast<int>(stale.size());
  for (int x = w - 1; x >= at + count; --x) {
    row[x] = row[x - count];
    stale[x] = stale[x - count];
  }
  for (int x = at; x < std::min(at + count, w); ++x) stale[x] = 1;
}

void DeleteFromRow(TScreenCell* row, TStaleFlags& stale, int at, int count) {
  int w = static_cast<int>(stale.size());
  for (int x = at; x < w - count; ++x) {
    row[x] = row[x + count];
    stale[x] = stale[x + count];
  }
  for (int x = std::max(at, w - count); x < w; ++x) stale[x] = 1;
}
