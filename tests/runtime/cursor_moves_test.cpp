/*
 * Checks the byte sequences that move a terminal's cursor, first by replaying them in an emulator
 * and then by comparing exact bytes. Places count from 0, while the sequences count from 1. A
 * start may be known, wholly unknown, or pending at the right margin, where only the row is
 * certain and sometimes the column.
 */
#include "runtime/cursor_moves.h"

#include <gtest/gtest.h>

#include "runtime/control_sequences.h"
#include "tests/support/vterm_screen.h"

namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 8;

struct Target {
  int x, y;
};

// Every target from every kind of start lands where it should on a real emulator, and is
// never longer than the absolute move it competes with.
TEST(CheapestMove, LandsOnTheTargetFromEveryStart) {
  const Target targets[] = {{0, 0}, {19, 7}, {3, 2},  {4, 2}, {2, 2}, {0, 5}, {3, 6}, {19, 2},
                            {7, 0}, {19, 0}, {19, 5}, {2, 3}, {1, 4}, {9, 1}, {8, 7}};
  // clang-format off
  const TCursorPlace starts[] = {
      {true, 3, 2}, {true, 0, 0}, {true, 19, 7}, {true, 10, 4},
      {false, 0, 0, -1},  // unknown
      {false, 0, 0, 2, kWidth - 1},  // waiting at the right margin of row 2
  };
  // clang-format on
  for (TLineFeed feed : {TLineFeed::keepsColumn, TLineFeed::uncertain})
    for (const TCursorPlace& start : starts)
      for (const Target& to : targets) {
        SCOPED_TRACE(testing::Message() << "from " << start.x << "," << start.y << " known "
                                        << start.known << " margin " << start.marginRow << " to "
                                        << to.x << "," << to.y << " feed " << int(feed));
        VtScreen vt(kWidth, kHeight);
        // Filling the whole row leaves the emulator waiting to wrap, as the margin start claims.
        // For an unknown start the cursor is really at (11, 5), so a move relative to the
        // placeholder (0, 0) would miss.
        if (start.marginRow >= 0)
          vt.Feed(ansi::CursorPosition(0, start.marginRow) + std::string(kWidth, 'm'));
        else
          vt.Feed(ansi::CursorPosition(start.known ? start.x : 11, start.known ? start.y : 5));
        const std::string move = CheapestMove(start, to.x, to.y, feed);
        vt.Feed(move);
        EXPECT_EQ(vt.CursorX(), to.x);
        EXPECT_EQ(vt.CursorY(), to.y);
        EXPECT_LE(move.size(), ansi::CursorPosition(to.x, to.y).size());
        // Where a line feed might also return to column 0, the result would depend on the
        // terminal's settings, so none may be used.
        if (feed == TLineFeed::uncertain) {
          EXPECT_EQ(move.find('\n'), std::string::npos) << move;
        }
        // A line feed on the bottom row would scroll the screen while the cursor still looked
        // right.
        EXPECT_EQ(vt.ScrolledLines(), 0);
      }
}

// Length decides: three backspaces beat the four bytes of "\x1b[3D", but at four columns both take
// four bytes and the sequence wins. From (12, 6) to (10, 1), up five and two backspaces take six
// bytes against seven for "\x1b[2;11H". With only the row known, a carriage return makes the
// column certain before a line feed.
TEST(CheapestMove, TakesTheShortForms) {
  struct Case {
    TCursorPlace from;
    Target to;
    TLineFeed feed;
    const char* want;
  } cases[] = {
      {{true, 3, 2}, {3, 2}, TLineFeed::keepsColumn, ""},
      {{true, 3, 2}, {2, 2}, TLineFeed::keepsColumn, "\b"},
      {{true, 3, 2}, {3, 3}, TLineFeed::keepsColumn, "\n"},
      {{true, 3, 2}, {3, 3}, TLineFeed::uncertain, "\x1b[B"},
      // A cell below and to the left: down, then back by backspaces.
      {{true, 3, 2}, {2, 3}, TLineFeed::keepsColumn, "\n\b"},
      {{true, 3, 2}, {2, 3}, TLineFeed::uncertain, "\x1b[B\b"},
      {{true, 5, 2}, {2, 2}, TLineFeed::keepsColumn, "\b\b\b"},
      {{true, 9, 2}, {5, 2}, TLineFeed::keepsColumn, "\x1b[4D"},
      {{true, 12, 6}, {10, 1}, TLineFeed::keepsColumn, "\x1b[5A\b\b"},
      {{true, 9, 2}, {0, 4}, TLineFeed::keepsColumn, "\r\n\n"},
      {{true, 9, 2}, {0, 2}, TLineFeed::keepsColumn, "\r"},
      {{false, 0, 0, 2}, {0, 3}, TLineFeed::keepsColumn, "\r\n"},
      {{false, 0, 0, -1}, {0, 3}, TLineFeed::keepsColumn, "\x1b[4H"},
      {{false, 0, 0, 2, 19}, {19, 4}, TLineFeed::keepsColumn, "\x1b[2B"},
      {{false, 0, 0, 2, 19}, {19, 1}, TLineFeed::keepsColumn, "\x1b[A"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheapestMove(c.from, c.to.x, c.to.y, c.feed), c.want)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
}

}  // namespace
