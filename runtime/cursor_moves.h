#pragma once
// Moving the terminal's cursor in the fewest bytes: one rule for every program that paints
// cells, so a terminal quirk found once is mended once.
#include <cstddef>
#include <string>

// Where the cursor stands, as far as the program knows.
struct TCursorPlace {
  bool known = false;
  int x = 0;
  int y = 0;
  // The row of a cursor that waits at the right margin after the last column was written
  // (its column then differs between terminals), -1 for none; and that last column.
  int marginRow = -1;
  int marginColumn = -1;
};

// What a line feed does: with output processing off (raw mode) it moves straight down and
// keeps the column; where the driver's output processing is left as the user had it, a
// carriage return may go with it, so line feeds are not used for moves.
enum class TLineFeed { keepsColumn, uncertain };

// A way from one place to another, weighed before it is written: painters compare its
// length with other ways of getting there (rewriting the cells between) and build only the
// one they keep.
struct TCursorMove {
  enum class Vertical : unsigned char { none, up, down, feeds };
  enum class Horizontal : unsigned char { none, right, left, backspaces };
  bool absolute = true;
  bool returnFirst = false;  // a carriage return before the rest
  Vertical vertical = Vertical::none;
  Horizontal horizontal = Horizontal::none;
  int rows = 0;
  int columns = 0;
  int x = 0;  // the target, for the absolute form
  int y = 0;
  std::size_t length = 0;
};

// The shortest of an absolute move and the relative ones from `from` to (x, y), which must be
// on the screen. From an unknown place only the absolute move is safe; from the margin a
// carriage return first brings the cursor back to the start of its row, which every
// terminal agrees on, and moving up or down ends the wait in the last column (a terminal
// that holds the cursor past the margin brings it back into it), where a line feed does not.
// Where the cursor is at (x, y) already, a move of no bytes.
TCursorMove PlanMove(const TCursorPlace& from, int x, int y,
                     TLineFeed feed = TLineFeed::keepsColumn);
void AppendMove(std::string& out, const TCursorMove& move);

// The planned move as bytes.
std::string CheapestMove(const TCursorPlace& from, int x, int y,
                         TLineFeed feed = TLineFeed::keepsColumn);
