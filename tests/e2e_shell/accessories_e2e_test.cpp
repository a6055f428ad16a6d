// The calendar, the puzzle and the character chart as a user meets them: opened from the
// first menu, driven by keys and the mouse, two of a kind side by side on their own.
#include <algorithm>
#include <ctime>
#include <string>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// The month count months from now, as the calendar's title line starts: name, padding,
// the year in four columns.
std::string MonthTitle(int monthsAhead) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int index = local.tm_year * 12 + local.tm_mon + monthsAhead;
  std::string name = kMonthNames[index % 12];
  name.resize(10, ' ');
  return name + std::to_string(1900 + index / 12);
}

// The puzzle's 16 cells as the screen shows them, the board's top left at screen (x, y).
std::string PuzzleBoard(const PaneScreen& s, int x, int y) {
  std::string board;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) board += s.Row(y + r, x + 3 * c + 1, 1);
  return board;
}

// The information line of a chart whose window stands at screen column x, from "Decimal:".
std::string ChartCode(const PaneScreen& s, int x) { return s.Row(11, x + 11, 20); }

class AccessoriesE2E : public ShellE2E {
 protected:
  // The first menu (Alt+Space) and an item's highlighted letter.
  void Choose(const std::string& letter) {
    Pane().Keys({"M-Space"});
    ASSERT_TRUE(Shows("Calculator"));
    Pane().Keys({letter});
    ASSERT_TRUE(Gone("Calculator"));
  }
  // A calendar's title line, the month that many months from now, at this screen column.
  ::testing::AssertionResult TitleAt(int monthsAhead, int column) {
    const std::string title = MonthTitle(monthsAhead);
    return Until([&](const PaneScreen& s) { return s.ColumnOf(title, 3) == column; });
  }
  // The information line of the chart at screen column x reads code from "Decimal:" on.
  ::testing::AssertionResult ChartReads(int x, const std::string& code) {
    return Until([&](const PaneScreen& s) { return ChartCode(s, x) == code; });
  }
  // The front window one step at a time to the right (and down) by keyboard moving.
  void MoveFrontWindowRight(int columns, int rows = 0) {
    Pane().Keys({"C-F5"});
    for (int i = 0; i < columns; ++i) Pane().Keys({"Right"});
    for (int i = 0; i < rows; ++i) Pane().Keys({"Down"});
    Pane().Keys({"Enter"});
  }
};

TEST_F(AccessoriesE2E, CalendarsStepByKeysAndTrianglesEachOnItsOwn) {
  Launch();
  WaitForDesktop();
  Choose("l");
  // The window's interior starts at screen column 2, row 3.
  ASSERT_TRUE(Shows(MonthTitle(0)));
  EXPECT_EQ(Pane().Capture().ColumnOf(MonthTitle(0) + " ▲  ▼", 3), 2);
  EXPECT_TRUE(Shows("Su Mo Tu We Th Fr Sa"));
  Pane().Type("++");
  ASSERT_TRUE(Shows(MonthTitle(2)));
  Pane().Keys({"Up"});
  ASSERT_TRUE(Shows(MonthTitle(1)));

  MoveFrontWindowRight(30);
  ASSERT_TRUE(Until([](const PaneScreen& s) { return s.ColumnOf("Su Mo", 4) == 32; }));
  Choose("l");
  ASSERT_TRUE(Until([](const PaneScreen& s) { return s.ColumnOf("Su Mo", 4) == 2; }));
  EXPECT_EQ(Pane().Capture().ColumnOf(MonthTitle(0), 3), 2);
  EXPECT_EQ(Pane().Capture().ColumnOf(MonthTitle(1), 3), 32);

  // The down triangle of the new one goes back; a click between the triangles does nothing.
  Pane().Click(2 + 18, 3);
  ASSERT_TRUE(TitleAt(-1, 2));
  Pane().Click(2 + 16, 3);
  Pane().Click(2 + 15, 3);
  Pane().Click(2 + 15, 3);
  ASSERT_TRUE(TitleAt(1, 2));
  // A click on the other one brings it in front; its own month stayed.
  Pane().Click(32 + 15, 3);
  Pane().Click(32 + 15, 3);
  ASSERT_TRUE(TitleAt(2, 32));
  EXPECT_EQ(Pane().Capture().ColumnOf(MonthTitle(1), 3), 2);

  // Held on the up triangle, the button keeps stepping forward.
  Pane().Press(32 + 15, 3);
  ASSERT_TRUE(Until([](const PaneScreen& s) {
    for (int ahead = 6; ahead < 240; ++ahead)
      if (s.ColumnOf(MonthTitle(ahead), 3) == 32) return true;
    return false;
  }));
  Pane().Release(32 + 15, 3);
  EXPECT_EQ(Pane().Capture().ColumnOf(MonthTitle(1), 3), 2);
  QuitCleanly();
}

TEST_F(AccessoriesE2E, PuzzlesMoveByKeysAndClicksEachOnItsOwn) {
  Launch();
  WaitForDesktop();
  Choose("p");
  // The board's interior starts at screen column 2, row 3; "Move" and the counter beside it.
  ASSERT_TRUE(Shows("Move"));
  PaneScreen s = Pane().Capture();
  EXPECT_EQ(s.ColumnOf("Move", 4), 15);
  EXPECT_EQ(s.Row(5, 16, 3), "  0");
  std::string board = PuzzleBoard(s, 2, 3);
  std::string sorted = board;
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sorted, " ABCDEFGHIJKLMNO") << s.Text();

  // A key that moves a tile whatever the deal: Up when a row lies below the gap, else Down.
  const int gap = static_cast<int>(board.find(' '));
  Pane().Keys({gap / 4 < 3 ? "Up" : "Down"});
  ASSERT_TRUE(Until([](const PaneScreen& p) { return p.Row(5, 16, 3) == "  1"; }));
  board = PuzzleBoard(Pane().Capture(), 2, 3);
  // A click on the tile left or right of the gap moves it.
  const int now = static_cast<int>(board.find(' '));
  const int tile = now % 4 > 0 ? now - 1 : now + 1;
  Pane().Click(2 + 3 * (tile % 4) + 1, 3 + tile / 4);
  ASSERT_TRUE(Until([](const PaneScreen& p) { return p.Row(5, 16, 3) == "  2"; }));
  EXPECT_EQ(PuzzleBoard(Pane().Capture(), 2, 3)[static_cast<std::size_t>(tile)], ' ');

  MoveFrontWindowRight(30);
  ASSERT_TRUE(Until([](const PaneScreen& p) { return p.ColumnOf("Move", 4) == 45; }));
  Choose("p");
  ASSERT_TRUE(Until([](const PaneScreen& p) { return p.ColumnOf("Move", 4) == 15; }));
  s = Pane().Capture();
  EXPECT_EQ(s.Row(5, 16, 3), "  0");
  EXPECT_EQ(s.Row(5, 46, 3), "  2");
  QuitCleanly();
}

TEST_F(AccessoriesE2E, ChartsFollowKeysAndDragsEachOnItsOwn) {
  Launch();
  WaitForDesktop();
  Choose("t");
  ASSERT_TRUE(Shows("ASCII Chart"));
  PaneScreen s = Pane().Capture();
  // The grid at screen column 1, rows 2 to 9, the frame's separator, then the line.
  // Control codes show as their own glyphs.
  EXPECT_EQ(s.Row(2, 2, 31), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  EXPECT_EQ(s.Row(3, 1, 32), " !\"#$%&'()*+,-./0123456789:;<=>?");
  EXPECT_EQ(s.Row(10, 0, 3), "╟──");
  EXPECT_EQ(ChartCode(s, 0), "Decimal:   0 Hex: 00");

  Pane().Type("A");
  ASSERT_TRUE(ChartReads(0, "Decimal:  65 Hex: 41"));
  EXPECT_EQ(Pane().Capture().Row(11, 1, 10), "  Char: A ");
  Pane().Keys({"End"});
  ASSERT_TRUE(ChartReads(0, "Decimal: 255 Hex: FF"));

  // A drag from code 35 to 37, then off the grid: the cursor stays on the last cell inside.
  Pane().Press(1 + 3, 2 + 1);
  ASSERT_TRUE(ChartReads(0, "Decimal:  35 Hex: 23"));
  Pane().DragTo(1 + 5, 2 + 1);
  ASSERT_TRUE(ChartReads(0, "Decimal:  37 Hex: 25"));
  Pane().DragTo(50, 3);
  Pane().Release(50, 3);
  Pane().Keys({"Right"});
  ASSERT_TRUE(ChartReads(0, "Decimal:  38 Hex: 26"));

  MoveFrontWindowRight(40);
  ASSERT_TRUE(ChartReads(40, "Decimal:  38 Hex: 26"));
  Choose("t");
  ASSERT_TRUE(ChartReads(0, "Decimal:   0 Hex: 00"));
  Pane().Type("z");
  ASSERT_TRUE(ChartReads(0, "Decimal: 122 Hex: 7A"));
  EXPECT_EQ(ChartCode(Pane().Capture(), 40), "Decimal:  38 Hex: 26");
  QuitCleanly();
}

TEST_F(AccessoriesE2E, AccessoriesComeBackFromTheDesktopFile) {
  Launch();
  WaitForDesktop();
  Choose("l");
  Pane().Type("+");
  ASSERT_TRUE(Shows(MonthTitle(1)));
  MoveFrontWindowRight(45);
  ASSERT_TRUE(TitleAt(1, 47));
  Choose("t");
  Pane().Type("A");
  ASSERT_TRUE(ChartReads(0, "Decimal:  65 Hex: 41"));
  Choose("p");
  ASSERT_TRUE(Shows("Move"));
  MoveFrontWindowRight(0, 13);  // the board's interior at screen column 2, row 16
  ASSERT_TRUE(Until([](const PaneScreen& p) { return p.ColumnOf("Move", 17) == 15; }));
  const std::string board = PuzzleBoard(Pane().Capture(), 2, 16);
  Pane().Keys({"M-o", "s"});
  ASSERT_TRUE(tmuxtest::WaitUntil([&] { return !dir.Read("DRAVLEX.DSK").empty(); }, 5000));
  QuitCleanly();

  Launch();
  WaitForDesktop();
  Pane().Keys({"M-o", "r"});
  ASSERT_TRUE(TitleAt(1, 47));
  PaneScreen s = Pane().Capture();
  EXPECT_EQ(ChartCode(s, 0), "Decimal:  65 Hex: 41");
  EXPECT_EQ(PuzzleBoard(s, 2, 16), board);
  EXPECT_EQ(s.Row(18, 16, 3), "  0");
  // Each goes on from where it was: the calendar steps from its saved month.
  Pane().Click(47 + 15, 3);
  Pane().Click(47 + 15, 3);
  ASSERT_TRUE(Until([](const PaneScreen& p) { return p.ColumnOf(MonthTitle(2), 3) == 47; }));
  QuitCleanly();
}

}  // namespace
