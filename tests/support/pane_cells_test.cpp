// A capture with attributes read back as cells: what every end-to-end colour check rests on.
#include <gtest/gtest.h>

#include "tests/support/pane_cells.h"

namespace {

using tmuxtest::Cell;
using tmuxtest::ParseCapture;

// Each case starts from a fresh pen, so its colours come from its own sequences alone.
TEST(PaneCells, ColoursFollowEachSgrSequence) {
  struct Case {
    const char* capture;
    int fg, bg;
    bool blink;
  };
  // A basic colour is its number less the base: 97 gives 97 - 90 + 8 = 15. Entry 12 after 38;5
  // matches none of the VGA entries and so passes through as 12.
  const Case cases[] = {
      {"\x1b[31;44mA", 1, 4, false},
      {"\x1b[97;100mA", 15, 8, false},
      {"\x1b[38;5;12;48;5;3mA", 12, 3, false},
      {"\x1b[31m\x1b[39;49mA", -1, -1, false},
      {"\x1b[5;32mA", 2, -1, true},
      {"\x1b[5;32m\x1b[mA", -1, -1, false},
      {"\x1b[5m\x1b[25mA", -1, -1, false},
      {"\x1b[7;36;44mA", 4, 6, false},  // reverse video: the colours as they show
      {"\x1b[7;36;44m\x1b[27mA", 6, 4, false},
      {"\x1b[7;36;44m\x1b[0;36;44mA", 6, 4, false},
      {"\x1b[7;36mA", 6, -1, false},  // with a default colour, left as it is
  };
  for (const Case& c : cases) {
    const Cell cell = ParseCapture(c.capture, 2, 1)[0][0];
    // The + 1 leaves the ESC byte out of the failure message, so that a terminal printing it does
    // not act on the sequence.
    EXPECT_EQ(cell.glyph, "A") << c.capture + 1;
    EXPECT_EQ(cell.fg, c.fg) << c.capture + 1;
    EXPECT_EQ(cell.bg, c.bg) << c.capture + 1;
    EXPECT_EQ(cell.blink, c.blink) << c.capture + 1;
  }
}

TEST(PaneCells, RowsAreFilledOutAndCellsHoldWholeGlyphs) {
  // The last newline opens a third row, which stays empty until the parser fills it with blanks.
  const tmuxtest::CellRows rows = ParseCapture("\xe2\x95\x94x\x1b(B\x1b[?25hy\nz\n", 4, 3);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 4u);
  EXPECT_EQ(rows[0][0].glyph, "\xe2\x95\x94");
  EXPECT_EQ(rows[0][1].glyph, "x");
  EXPECT_EQ(rows[0][2].glyph, "y") << "control sequences other than SGR take no cell";
  EXPECT_EQ(rows[0][3].glyph, " ");
  EXPECT_EQ(rows[1][0].glyph, "z");
  EXPECT_EQ(rows[2][0].glyph, " ");
  EXPECT_EQ(ParseCapture("a\nb\nc\n", 1, 2).size(), 2u) << "rows past the pane are dropped";
}

TEST(PaneCells, AWideCharacterTakesTwoCellsAndMarksStayWithTheirLetter) {
  // One cell each for a, b, the marked e and !, and two for the wide character, make exactly six,
  // so no cell here is padding.
  const tmuxtest::CellRows rows = ParseCapture(
      "a\u4E2Db"
      "e\u0301!",
      6, 1);
  const char* want[] = {"a", "\u4E2D", "", "b", "e\u0301", "!"};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(rows[0][static_cast<std::size_t>(x)].glyph, want[x]) << x;
}

TEST(PaneCells, PcColoursSwapRedAndBlue) {
  // Bits 0 and 2 change places while bits 1 and 3 stay: 1 becomes 4, 3 becomes 6, and 5 has both
  // and stays 5.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(tmuxtest::AnsiOfPc(pc), expected[pc]) << pc;
}

}  // namespace
