// The calendar, the puzzle and the character chart saved with the desktop and restored in a
// fresh program: each window back in its place and stacking order, each with its own state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/calendar/calendar.h"
#include "accessories/char_chart/char_chart.h"
#include "accessories/puzzle/puzzle.h"
#include "platform/core/keys.h"
#include "shell/shell_commands.h"
#include "tests/shell/desktop_file_fixture.h"

namespace {

using AccessoriesDesktop = DesktopFileTest;

// Collects the desktop's windows of kind T in ForEach order. The test indexes into the result:
// with two calendars open, entry 0 is the one opened last and entry 1 the one opened first.
template <class T>
std::vector<T*> Accessories() {
  std::vector<T*> found;
  DeskTop->ForEach([&](TView* v) {
    if (auto* t = dynamic_cast<T*>(v)) found.push_back(t);
  });
  return found;
}

// Puts the tiles of each row, the move count and the solved mark into one string, so a single
// comparison covers the whole state of the puzzle. The window's current view must be its board.
std::string Board(const TTileWindow* w) {
  const auto* b = dynamic_cast<const TTileBoard*>(w->Current);
  std::string cells;
  for (const auto& row : b->Cells) cells.append(row.data(), row.size());
  return cells + "/" + std::to_string(b->MoveCount) + (b->Solved ? "/solved" : "");
}

std::string Month(const TMonthWindow* w) {
  const auto* v = dynamic_cast<const TMonthView*>(w->Current);
  return std::to_string(v->ShownYear) + "-" + std::to_string(v->ShownMonth);
}

TEST_F(AccessoriesDesktop, EachAccessoryComesBackWithItsOwnState) {
  Start();
  // Hands the command straight to the application, with no event loop running, so the new window
  // is already current when the lambda returns it.
  auto open = [&](std::uint16_t command) {
    TEvent e = TEvent::Command(evCommand, command);
    App().HandleEvent(e);
    return DeskTop->Current;
  };
  TView* calendar = open(cmOpenCalendar);
  // Moves the first calendar three months on, so that it differs from the second one, opened below
  // and left as it is. Without this the check that the two months differ would prove nothing.
  for (int i = 0; i < 3; ++i) {
    TEvent e = TEvent::Key(PlainKeyCode('+'));
    calendar->HandleEvent(e);
  }
  calendar->MoveTo(40, 1);
  open(cmOpenCalendar);
  TView* puzzle = open(cmOpenPuzzle);
  puzzle->MoveTo(50, 12);
  for (std::uint16_t k : {kbUp, kbLeft, kbDown, kbRight}) {
    TEvent e = TEvent::Key(k);
    puzzle->HandleEvent(e);
  }
  TView* chart = open(cmOpenCharChart);
  chart->MoveTo(2, 10);
  TEvent typed = TEvent::Key(PlainKeyCode('Q'));
  chart->HandleEvent(typed);

  // Everything to be compared is copied by value before the second Start, since the window
  // pointers above belong to the first program. The rows run from 1 to 23, leaving out the menu
  // bar and the status line.
  const std::vector<TWindowShot> before = Shots();
  const std::string board = Board(Accessories<TTileWindow>()[0]);
  std::vector<std::string> screen;
  for (int y = 1; y < 24; ++y) screen.push_back(Row(y));
  EXPECT_TRUE(Save().empty());

  Start();
  EXPECT_TRUE(Restore().empty());
  ExpectSoundDesktop();
  EXPECT_EQ(Shots(), before);
  EXPECT_EQ(Board(Accessories<TTileWindow>()[0]), board);
  const std::vector<TMonthWindow*> calendars = Accessories<TMonthWindow>();
  ASSERT_EQ(calendars.size(), 2u);
  EXPECT_NE(Month(calendars[0]), Month(calendars[1]));
  EXPECT_EQ(calendars[1]->GetBounds().a, TPoint(40, 1));
  auto* grid = dynamic_cast<TCharGrid*>(Accessories<TCharChartWindow>()[0]->Current);
  ASSERT_NE(grid, nullptr);
  // The chart has 32 characters to a row: 'Q' is 81, so the cursor belongs at column 17 of row 2.
  EXPECT_EQ(grid->Cursor, TPoint('Q' % 32, 'Q' / 32));
  EXPECT_EQ(Accessories<TCharChartWindow>()[0]->HelpCtx, hcCharChartWindow);
  DeskTop->Redraw();
  for (int y = 1; y < 24; ++y) EXPECT_EQ(Row(y), screen[static_cast<std::size_t>(y - 1)]) << y;
}

}  // namespace
