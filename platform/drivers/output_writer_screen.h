#pragma once
// The whole screen from what the terminal shows to what it should, as a value: each changed
// row the shortest of its ways, the cursor's row last where that saves the move back.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/drivers/output_writer_row.h"

class TScreenEmitter {
 public:
  // `staleRows` flags the rows whose cells the terminal shows we do not know.
  TScreenEmitter(const TWriterContext& ctx, const TScreenBuffer& shown,
                 const std::vector<bool>& staleRows, const TScreenBuffer& next);

  // The orders of the rows are tried only when `tryOrders`. An update that reaches `budget`
  // bytes is given up (what comes back is then no update but as long as that at least).
  TEmitted Emit(const TCursorRequest& request, const TTerminalState& state, bool tryOrders,
                std::size_t budget = SIZE_MAX);
  // How many rows an update must write.
  int RowsToWrite() const;
  bool RowToWrite(int y) const;
  // The rows whose cells differ from those shown (stale or not).
  const std::vector<std::uint8_t>& RowsDiffering() const { return differs_; }
  // Fewer bytes than any update can take: a move to each row to write and a byte for each
  // of its first three changed cells (three cells or more may go out as one sequence).
  std::size_t LeastBytes() const;

 private:
  // Every row but `last` top down, then `last` (none when negative), then the cursor.
  TEmitted InOrder(const TCursorRequest& request, const TTerminalState& state, int last,
                   std::size_t budget);
  // The cursor's row, then each time the row that costs least from there, then the cursor.
  TEmitted CursorRowFirst(const TCursorRequest& request, const TTerminalState& state,
                          std::size_t budget);
  // The bytes of a move from `state` to the first change of row y and of the colour change
  // for it.
  std::size_t CostToStart(const TTerminalState& state, int y) const;
  // Fewer bytes than any way of writing row y takes, and the sum over all rows (which also
  // counts each row's, once per emitter).
  std::size_t LeastOfRow(int y) const;
  std::size_t LeastOfAllRows();
  TEmitted GiveUp(TEmitted& done, std::size_t budget);
  // The cursor put where it is asked after the rows of `done`.
  TEmitted Finish(const TCursorRequest& request, TEmitted& done);
  TEmitted BackBySavedCursor(const TCursorRequest& request, TEmitted& done,
                             const TEmitted& moveBack);
  // The bytes that bring back the saved cursor from the state `from`, ESC 7 not counted
  // (Restored gives the state they leave).
  std::string RestoreBytes(const TTerminalState& from) const;
  // The state a restore brings back, of the cursor saved at the last moment or the first.
  TTerminalState Restored(const TEmitted& done, bool last) const;
  // The bytes that bringing back the saved cursor costs now, ESC 7 counted until it is in.
  std::size_t RestoreCost(const TEmitted& done) const;
  void PutSave(TEmitted& done, bool last) const;
  // Row y after `done`: a row of `room` bytes or more loses the update it is tried in.
  // Whether the row came out as it would with all the room there is (else it may be given up,
  // or better than that).
  bool PutRow(int y, const TCursorRequest& request, TEmitted& done, std::size_t room);
  // The same for the first row an order writes, from the state the update starts in.
  void PutFirstRow(int y, const TCursorRequest& request, TEmitted& done, std::size_t room);
  // Whether starting row y from a restore of the saved cursor may be shorter.
  bool RestoreMayPay(const TEmitted& done, int y) const;
  bool RestoreStartsCheaper(const TEmitted& done, int y) const;
  std::size_t PenDebt(const TCursorRequest& request, const TTerminalState& state) const;
  bool RowsToWriteBetween(int from, int to) const;
  bool FewOtherRowsToWrite(int y) const;
  const TShiftChoices& Shifts(int y, bool fewCellsToo);

  const TWriterContext& ctx_;
  const TScreenBuffer& shown_;
  const std::vector<bool>& staleRows_;
  const TScreenBuffer& next_;
  // The search for sideways shifts depends on the rows alone: once per row, whatever the
  // order tried.
  struct TCachedShifts {
    std::optional<TShiftChoices> choices;
    bool fewCellsToo = false;  // searched rows of a cell or two as well
  };
  std::vector<TCachedShifts> shifts_;
  // Every order asks of each row whether it changed: compared once.
  std::vector<std::uint8_t> toWrite_;
  std::vector<std::uint8_t> differs_;
  std::vector<std::size_t> rowLeast_;
  std::size_t allRowsLeast_ = 0;
  std::size_t closing_ = 0;  // the bytes of the last cursor move Finish put in
  // The first rows the orders wrote from the update's starting state.
  struct TFirstRow {
    int y = -1;
    std::size_t room = 0;
    bool full = false;  // as PutRow tells
    TEmitted done;
  };
  std::vector<TFirstRow> firstRows_;
  TRowScratch scratch_;       // every try's copy of its row
  TStaleFlags addedColumns_;  // as the shift search reads every row's
};
