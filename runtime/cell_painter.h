#pragma once
// The changed-cell painter both programs paint with: for the cells of a row that differ from
// what the terminal shows, how the cursor gets from one to the next (a move, or the cells
// between written again where that is shorter and they show right in the colours set), the
// colours each goes out in, and where the cursor is once a glyph filled the last column.
// What a cell is and how its glyph goes out stays with the caller: the intro's code page 437
// cells and the output writer's Unicode cells each describe theirs to it, as the Row below.
#include <cstddef>
#include <optional>
#include <string>

#include "runtime/cursor_moves.h"
#include "runtime/rendition.h"

// A cell of the terminal, column and row from 0.
struct TCellPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TCellPoint&, const TCellPoint&) = default;
};

// The terminal as far as a painter knows it.
struct TPaintState {
  std::optional<TRendition> sgr;  // the colours set; unknown after a wrap
  bool cursorKnown = false;       // false after writing the last column
  int marginRow = -1;             // the row of a cursor waiting at the right margin
  TCellPoint at;
};

// What a painter takes as given of the terminal.
struct TPaintRules {
  int width = 80;  // the terminal's columns: the margin is past the last of them
  TLineFeed feed = TLineFeed::keepsColumn;
  // A glyph written into the last column leaves the cursor waiting there, on its row, for
  // the next glyph to wrap it (or it never wraps). Where that is not sure, the cursor may be
  // on the next row already, and nothing of its place is known.
  bool cursorWaitsAtMargin = false;
};

// The state as a place to plan a move from.
inline TCursorPlace PlaceOf(const TPaintState& state, int width) {
  return {state.cursorKnown, state.at.x, state.at.y, state.marginRow, width - 1};
}

// A cell written again as it shows: its bytes and the columns it takes; no columns where it
// does not show right in the colours (and character set) the terminal is in, or is half of
// something that goes out only whole.
struct TGapCell {
  std::size_t bytes = 0;
  int columns = 0;
};

// Paints on row `y`: only its cells are written again on the way; moves on other rows are
// plain moves.
// Row is what the caller's cells give:
//   TGapCell Gap(int x, const TRendition& pen) const  the cell at x written again in `pen`
//   int Write(int x, const TRendition& pen, std::string& out)
//       appends the cell's glyph in `pen` (in a gap only where Gap allowed it), takes the
//       cell as shown and returns its columns
// The painter appends to `out` and keeps `state` up to date; both outlive it.
template <class Row>
class TCellPainter {
 public:
  TCellPainter(Row& row, int y, TPaintState& state, std::string& out, const TPaintRules& rules)
      : row_(row), y_(y), state_(state), out_(out), rules_(rules) {}
  TCellPainter(const TCellPainter&) = delete;
  TCellPainter& operator=(const TCellPainter&) = delete;

  // The cursor to (x, y) the shortest way: a planned move, or along this row the cells
  // between written again where they take fewer bytes.
  void MoveTo(int x, int y) {
    if (state_.cursorKnown && state_.at.x == x && state_.at.y == y) return;
    const TCursorMove move = PlanMove(PlaceOf(state_, rules_.width), x, y, rules_.feed);
    if (state_.cursorKnown && y == y_ && y == state_.at.y && x > state_.at.x &&
        GapCheaperThan(x, move.length)) {
      // Rewritten cells show what they should now, whatever they showed before.
      for (int gx = state_.at.x; gx < x;) gx += row_.Write(gx, *state_.sgr, out_);
    } else {
      AppendMove(out_, move);
    }
    state_.cursorKnown = true;
    state_.marginRow = -1;
    state_.at = {x, y};
  }

  void SetPen(const TRendition& pen) {
    if (state_.sgr && *state_.sgr == pen) return;
    AppendSgrChange(out_, state_.sgr ? &*state_.sgr : nullptr, pen);
    state_.sgr = pen;
  }

  // For a glyph: any pen that draws it as `pen` does (the colours the other way round in
  // reverse video, where that change is the shorter).
  void SetLookPen(const TRendition& pen) {
    if (state_.sgr && SameLook(*state_.sgr, pen)) return;
    state_.sgr = AppendLookChange(out_, state_.sgr ? &*state_.sgr : nullptr, pen);
  }

  // The cursor after a glyph `columns` wide went out where it stood. At the right margin it
  // is in a state terminals disagree about, but for its row where the wrap waits.
  void Advance(int columns) {
    state_.at.x += columns;
    if (state_.at.x < rules_.width) return;
    state_.cursorKnown = false;
    // Not on a screen one column wide: there the margin is also the row's start, and a
    // carriage return may leave the wrap waiting (the next glyph then lands a row lower).
    // Nor after a wide character: some terminals leave the cursor on its left half, others
    // on the last column.
    if (rules_.cursorWaitsAtMargin && rules_.width > 1 && columns == 1) state_.marginRow = y_;
  }

 private:
  // Whether the cells from the cursor up to x all show in the colours set and take fewer
  // than `bytes` written again; a cell that spans x is not rewritten half.
  bool GapCheaperThan(int x, std::size_t bytes) const {
    if (!state_.sgr) return false;
    std::size_t gap = 0;
    for (int gx = state_.at.x; gx < x;) {
      const TGapCell cell = row_.Gap(gx, *state_.sgr);
      if (cell.columns <= 0 || gx + cell.columns > x) return false;
      gap += cell.bytes;
      if (gap >= bytes) return false;
      gx += cell.columns;
    }
    return true;
  }

  Row& row_;
  int y_;
  TPaintState& state_;
  std::string& out_;
  TPaintRules rules_;
};
