#pragma once
// Moving the terminal's cursor in the fewest bytes: one rule for every program that paints
// cells, so a terminal quirk found once is mended once.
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

// The shortest of an absolute move and the relative ones from `from` to (x, y), which must be
// on the screen. From an unknown place only the absolute move is safe; from the margin a
// carriage return first brings the cursor back to the start of its row, which every
// terminal agrees on, and moving up or down ends the wait in the last column (a terminal
// that holds the cursor past the margin brings it back into it), where a line feed does not.
std::string CheapestMove(const TCursorPlace& from, int x, int y,
                         TLineFeed feed = TLineFeed::keepsColumn);
