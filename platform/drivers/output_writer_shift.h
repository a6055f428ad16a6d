#pragma once
// Rows whose cells moved sideways (a character typed or deleted, a view scrolled by a
// column) cost a few bytes with the terminal's insert- and delete-character functions and a
// repair of what the shift disturbed, instead of a rewrite of every moved cell.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/drivers/screen_buffer.h"

// Cells from `at` move by `count` columns (> 0: to the right, inserted at `at`; < 0: to
// the left, deleted at `at`); with `end` short of the row's width the cells from `end` on
// stay where they are: for a move right `count` cells are deleted before `end` first, for
// a move left as many are inserted there afterwards.
struct TRowShift {
  int at = 0;
  int count = 0;
  int end = 0;
};

// One flag for each cell of a row (bytes, not bits: they are read in every inner loop).
using TStaleFlags = std::vector<std::uint8_t>;

// A row as the terminal shows it (cells flagged stale show something we do not know) and as
// it should be.
struct TRowPair {
  const TScreenCell* shown;
  const TStaleFlags& stale;
  const TScreenCell* next;
  int width;
};

// The shifts that leave fewest cells to repair, each only when that is fewer than a plain
// rewrite leaves: one moving the whole rest of the row (the cells pushed past the margin are
// lost), one that keeps the cells from a boundary on (a frame, a scroll bar, what lies
// beyond the window), which takes both functions.
struct TShiftChoices {
  std::optional<TRowShift> open;
  std::optional<TRowShift> bounded;
  // The cells each leaves to write (the ones it blanks included): every one costs a byte
  // at least, so a way of writing the row that is already shorter needs no try. Told only
  // with the shift: the search stops once no other can be taken.
  int openCells = 0;
  int boundedCells = 0;
};
// A row with a wrong cell or two is searched only when `fewCellsToo`.
TShiftChoices FindRowShifts(const TRowPair& row, bool canInsert, bool canDelete,
                            bool fewCellsToo = false);

// What the terminal's row shows after inserting or deleting `count` cells at `at`: the
// cells it blanks, in a colour of its own choosing, become stale.
// `stale` has one flag for each cell of `row`.
void InsertIntoRow(TScreenCell* row, TStaleFlags& stale, int at, int count);
void DeleteFromRow(TScreenCell* row, TStaleFlags& stale, int at, int count);
