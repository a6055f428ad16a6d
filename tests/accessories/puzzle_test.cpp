// The sliding puzzle: moves by keys and clicks, the counter, the solved board and the deal
// that follows, the shuffle, and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "accessories/puzzle/puzzle.h"
#include "accessories/puzzle/puzzle_const.h"
#include "platform/core/keys.h"
#include "runtime/random.h"
#include "tests/accessories/accessory_fixture.h"

namespace {

// The 16 board cells row by row, a blank for the gap.
std::string BoardOf(const TTileBoard* b) {
  // Cells is 6 by 6 with a border at index 0 and 5, so only 1 to 4 are read. Row r, column c lands
  // at 4 * (r - 1) + c - 1 in the string, the numbering the other helpers use.
  std::string s;
  for (std::size_t r = 1; r <= 4; ++r)
    for (std::size_t c = 1; c <= 4; ++c) s += b->Cells[r][c];
  return s;
}

// Writes the inner cells directly and leaves the border alone. Solved is cleared without looking
// at the board, so even the home layout counts as unsolved until a move or CheckSolved finds it
// out.
void SetBoard(TTileBoard* b, const std::string& board, std::uint16_t count = 0) {
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c)
      b->Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          board[static_cast<std::size_t>(4 * (r - 1) + c - 1)];
  b->MoveCount = count;
  b->Solved = false;
  b->DrawView();
}

// The board 500 moves away from the solved one when the generator starts at seed: each draw
// picks the arrow Up, Down, Right or Left, a draw blocked by the edge counts for nothing.
std::string ReferenceShuffle(std::uint32_t seed) {
  std::string board(HomeLayout);
  int gap = 15;
  // The generator's state is global, so this has to come right before the draws. A blocked draw
  // still uses up a random number, though it adds no move; the expected board depends on that.
  runtime::RandSeed = seed;
  for (int moves = 0; moves < 500;) {
    const int r = gap / 4, c = gap % 4;
    int from = -1;
    // clang-format off
    switch (runtime::Random(4)) {
      case 0: if (r < 3) from = gap + 4; break;  // Up: the tile below rises
      case 1: if (r > 0) from = gap - 4; break;  // Down: the tile above falls
      case 2: if (c > 0) from = gap - 1; break;  // Right: the tile on the left
      case 3: if (c < 3) from = gap + 1; break;  // Left: the tile on the right
    }
    // clang-format on
    if (from < 0) continue;
    std::swap(board[static_cast<std::size_t>(gap)], board[static_cast<std::size_t>(from)]);
    gap = from;
    ++moves;
  }
  return board;
}

// Reachable from the solved board: the parity of the permutation of the 16 cells equals the
// parity of the gap's distance from its home corner.
bool Reachable(const std::string& board) {
  std::string b = board;
  // With the gap named P, each cell's letter gives its home index: A is 0, O is 14, P is 15.
  std::replace(b.begin(), b.end(), ' ', 'P');
  int swaps = 0;
  // Each swap sends one letter home, so the parity of the swaps is that of the permutation. The
  // inner loop ends only if the board holds each letter from A to O and the gap exactly once.
  for (std::size_t i = 0; i < b.size(); ++i)
    while (b[i] != static_cast<char>('A' + i)) {
      std::swap(b[i], b[static_cast<std::size_t>(b[i] - 'A')]);
      ++swaps;
    }
  const int gap = static_cast<int>(board.find(' '));
  // A move swaps the gap with a neighbour and changes its distance by one, so both parities flip
  // together. For "ABCDEFGHIJKLMN O" there is one swap, and the gap at index 14 is one step from
  // home: 1 equals 1, reachable.
  return swaps % 2 == (std::abs(3 - gap / 4) + std::abs(3 - gap % 4)) % 2;
}

bool IsPermutationOfHome(const std::string& board) {
  std::string a = board, b(HomeLayout);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

class Puzzle : public AccessoryTest {
 protected:
  Puzzle() {
    RegisterTypes(TileTypes);
    // Fixes the clock at 10:20:30.40 before a puzzle is opened, as a new board takes its seed from
    // the time of day.
    SetToday(2024, 5, 10, 10, 20, 30, 40);
  }

  TTileBoard* Open() {
    // A second call replaces the pointer, so window is the puzzle opened last; earlier ones stay
    // on the desktop.
    window = new TTileWindow;
    DeskTop->Insert(window);
    return dynamic_cast<TTileBoard*>(window->Current);
  }
  // The colour of tiles of shade 0, of the text beside the board, and of all tiles once the puzzle
  // is solved.
  std::uint8_t Color1() const { return AppColor(13); }
  std::uint8_t Color2() const { return AppColor(14); }
  // The attribute of the tile at board row r, column c (from 1).
  std::uint8_t TileAttr(const TTileBoard* b, int r, int c) {
    // A tile is three columns wide with its letter in the middle: column 4 is probed at 3 * 3 + 1
    // = 10.
    return ViewAttr(b, 3 * (c - 1) + 1, r - 1);
  }

  TTileWindow* window = nullptr;
};

TEST_F(Puzzle, NewPuzzleIsAShuffledBoardSeededByTheTimeOfDay) {
  TTileBoard* b = Open();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(window->GetBounds(), TRect(1, 1, 21, 7));
  EXPECT_EQ(window->Title, "Puzzle");
  EXPECT_EQ(window->Flags, wfMove | wfClose);
  EXPECT_EQ(window->GrowMode, 0);
  EXPECT_EQ(window->Palette, wpBlueWindow);
  EXPECT_EQ(b->GetBounds(), TRect(1, 1, 19, 5));
  EXPECT_TRUE(b->GetState(sfSelected));

  // Seeded from 10:20:30.40: low half 10 * 256 + 20, high half 30 * 256 + 40.
  EXPECT_EQ(BoardOf(b), ReferenceShuffle((30u * 256 + 40) << 16 | (10u * 256 + 20)));
  EXPECT_EQ(b->MoveCount, 0);
  EXPECT_FALSE(b->Solved);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b->Cells[0][static_cast<std::size_t>(i)], '?');
    EXPECT_EQ(b->Cells[5][static_cast<std::size_t>(i)], '?');
    EXPECT_EQ(b->Cells[static_cast<std::size_t>(i)][0], '?');
    EXPECT_EQ(b->Cells[static_cast<std::size_t>(i)][5], '?');
  }
  EXPECT_EQ(ViewRow(b, 1, 12), " Move ");
  EXPECT_EQ(ViewRow(b, 2, 12), "    0 ");
}

TEST_F(Puzzle, ShufflesArePermutationsReachableFromTheSolvedBoard) {
  TTileBoard* b = Open();
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // The product wraps modulo 2^32, and as the factor is odd the 40 seeds stay distinct.
    runtime::RandSeed = seed * 2654435761u;
    // The count of 7 is there to show that Shuffle sets it back to 0.
    SetBoard(b, std::string(HomeLayout), 7);
    b->Shuffle();
    const std::string board = BoardOf(b);
    EXPECT_TRUE(IsPermutationOfHome(board)) << board;
    EXPECT_TRUE(Reachable(board)) << board;
    EXPECT_EQ(b->MoveCount, 0);
  }
}

struct KeyMove {
  const char* name;
  const char* before;
  std::uint16_t key;
  const char* after;  // nullptr: nothing moves
};

TEST_F(Puzzle, ArrowsMoveTheTileThatTravelsThatWayIntoTheGap) {
  const KeyMove cases[] = {
      {"gap top left, Down", " ABCDEFGHIJKLMNO", kbDown, nullptr},
      {"gap top left, Right", " ABCDEFGHIJKLMNO", kbRight, nullptr},
      {"gap top left, Up", " ABCDEFGHIJKLMNO", kbUp, "DABC EFGHIJKLMNO"},
      {"gap top left, Left", " ABCDEFGHIJKLMNO", kbLeft, "A BCDEFGHIJKLMNO"},
      {"gap bottom right, Down", "ABCDEFGHIJKLMNO ", kbDown, "ABCDEFGHIJK MNOL"},
      {"gap bottom right, Right", "ABCDEFGHIJKLMNO ", kbRight, "ABCDEFGHIJKLMN O"},
      {"gap bottom right, Up", "ABCDEFGHIJKLMNO ", kbUp, nullptr},
      {"gap bottom right, Left", "ABCDEFGHIJKLMNO ", kbLeft, nullptr},
      {"Tab", "ABCDE GHIJKLMNOF", kbTab, nullptr},
      {"Escape", "ABCDE GHIJKLMNOF", kbEsc, nullptr},
      {"a letter", "ABCDE GHIJKLMNOF", PlainKeyCode('a'), nullptr},
      {"Page Down", "ABCDE GHIJKLMNOF", kbPgDn, nullptr},
  };
  TTileBoard* b = Open();
  for (const KeyMove& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoard(b, c.before, 5);
    TEvent e = TEvent::Key(c.key);
    b->HandleEvent(e);
    EXPECT_EQ(e.what, evNothing) << "every key is consumed";
    EXPECT_EQ(BoardOf(b), c.after ? c.after : c.before);
    EXPECT_EQ(b->MoveCount, c.after ? 6 : 5);
    EXPECT_EQ(ViewRow(b, 2, 14, 3), c.after ? "  6" : "  5");
  }
}

TEST_F(Puzzle, AClickMovesOnlyATileBesideTheGap) {
  // The gap is at board row 4, column 3 (view columns 6 to 8 of row 3).
  const std::string before = "ABCDEFGHIJKLMN O";
  // clang-format off
  struct Click {
    int x, y;
    const char* after;
  } cases[] = {
      {3, 3, "ABCDEFGHIJKLM NO"}, {4, 3, "ABCDEFGHIJKLM NO"}, {5, 3, "ABCDEFGHIJKLM NO"},
      {9, 3, "ABCDEFGHIJKLMNO "}, {11, 3, "ABCDEFGHIJKLMNO "},
      {6, 2, "ABCDEFGHIJ LMNKO"}, {8, 2, "ABCDEFGHIJ LMNKO"},
      {7, 3, nullptr},                                       // the gap itself
      {2, 3, nullptr},                                       // two columns away
      {9, 2, nullptr}, {3, 2, nullptr},                      // diagonal
      {12, 3, nullptr}, {13, 1, nullptr}, {16, 1, nullptr},  // beside the board, "Move"
      {14, 2, nullptr}, {16, 2, nullptr},                    // the counter
      {7, 0, nullptr},
  };
  // clang-format on
  TTileBoard* b = Open();
  // The view column divided by 3 gives the board column from 0: 9 and 11 both fall on the fourth
  // tile, while 12 is already past the board. The board is set anew for each click, so the cases
  // don't build on each other.
  for (const Click& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    SetBoard(b, before, 2);
    TEvent e = Press(b, c.x, c.y);
    b->HandleEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(BoardOf(b), c.after ? c.after : before);
    EXPECT_EQ(b->MoveCount, c.after ? 3 : 2);
  }
}

TEST_F(Puzzle, TheCounterStopsAtOneThousandShownUnderMove) {
  TTileBoard* b = Open();
  SetBoard(b, "ABCDE GHIJKLMNOF", 998);
  Send(b, TEvent::Key(kbUp));
  EXPECT_EQ(b->MoveCount, 999);
  EXPECT_EQ(ViewRow(b, 2, 12), "  999 ");
  Send(b, TEvent::Key(kbDown));
  EXPECT_EQ(b->MoveCount, 1000);
  EXPECT_EQ(ViewRow(b, 1, 12), " Move ");
  EXPECT_EQ(ViewRow(b, 2, 12), " 1000 ");
  // The tile still moves at 1000, J rising into the gap, and only the counter stands still.
  Send(b, TEvent::Key(kbUp));
  EXPECT_EQ(BoardOf(b), "ABCDEJGHI KLMNOF");
  EXPECT_EQ(b->MoveCount, 1000);
  // SlideAt takes a screen point. View column 3, row 1 is the J just moved up, which drops back
  // into the gap below it.
  b->SlideAt(b->MakeGlobal({3, 1}));
  EXPECT_EQ(BoardOf(b), "ABCDE GHIJKLMNOF");
  EXPECT_EQ(b->MoveCount, 1000);
  EXPECT_EQ(ViewRow(b, 2, 12), " 1000 ");
}

TEST_F(Puzzle, SolvingDropsTheCheckerboardAndTheNextKeyDeals) {
  TTileBoard* b = Open();
  SetBoard(b, "ABCDEFGHIJKLMN O", 41);
  EXPECT_EQ(TileAttr(b, 1, 1), Color1());  // A, shade 0
  EXPECT_EQ(TileAttr(b, 1, 2), Color2());  // B, shade 1
  EXPECT_EQ(TileAttr(b, 2, 1), Color2());  // E, shade 1
  // The shade belongs to the letter, not to the place: O keeps shade 1 in the corner, where a
  // checkerboard fixed to the cells would have 0.
  EXPECT_EQ(TileAttr(b, 4, 4), Color2());  // O, shade 1, before the gap
  EXPECT_EQ(ViewAttr(b, 13, 1), Color1());

  // O moves left into the gap, which completes the home layout and makes the count 42.
  Send(b, TEvent::Key(kbLeft));
  EXPECT_TRUE(b->Solved);
  EXPECT_EQ(ViewRow(b, 2, 14, 3), " 42");
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(TileAttr(b, r, c), Color1()) << r << "," << c;

  for (const TEvent& next : {TEvent::Key(PlainKeyCode('x')), Press(b, 0, 0)}) {
    // Seeded just before the event, so that the deal it sets off can be compared with the
    // reference for the same seed.
    runtime::RandSeed = 12345;
    TEvent e = next;
    b->HandleEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_FALSE(b->Solved);
    EXPECT_EQ(b->MoveCount, 0);
    EXPECT_EQ(BoardOf(b), ReferenceShuffle(12345));
    EXPECT_EQ(ViewRow(b, 2, 14, 3), "  0");
    EXPECT_EQ(TileAttr(b, static_cast<int>(BoardOf(b).find('B')) / 4 + 1,
                       static_cast<int>(BoardOf(b).find('B')) % 4 + 1),
              Color2());
    // Makes the board solved again for the next round: SetBoard clears the flag and CheckSolved
    // sets it from the cells.
    SetBoard(b, std::string(HomeLayout));
    b->CheckSolved();
  }
}

TEST_F(Puzzle, TwoPuzzlesKeepTheirOwnBoards) {
  TTileBoard* first = Open();
  // Another time of day gives another seed; with the clock unchanged both boards would be dealt
  // alike.
  SetToday(2024, 5, 10, 11, 0, 0, 0);
  TTileBoard* second = Open();
  EXPECT_NE(BoardOf(first), BoardOf(second));
  const std::string kept = BoardOf(first);
  Send(second, TEvent::Key(kbRight));
  Send(second, TEvent::Key(kbDown));
  EXPECT_EQ(BoardOf(first), kept);
  EXPECT_EQ(first->MoveCount, 0);
}

TEST_F(Puzzle, StoredFormIsTheViewThenTheThirtyNineBytes) {
  TTileBoard* b = Open();
  SetBoard(b, "ABCDEFGHIJKLMN O", 300);
  std::vector<std::uint8_t> want = StoredAs<TView>(b, idTileBoard);
  const std::string cells = "???????ABCD??EFGH??IJKL??MN O???????";
  want.insert(want.end(), cells.begin(), cells.end());
  // The count as a word, low byte first (300 is 0x012C), then the solved flag. With the 36 cells,
  // border included, that makes 39 bytes.
  want.insert(want.end(), {0x2C, 0x01, 0x00});
  EXPECT_EQ(Stored(b), want);
  const std::vector<std::uint8_t> windowForm = StoredAs<TWindow>(window, idTileWindow);
  // The puzzle window stores nothing of its own beyond a plain window, whose form already contains
  // the board as a subview.
  EXPECT_EQ(Stored(window), windowForm);
  EXPECT_NE(std::search(windowForm.begin(), windowForm.end(), want.begin(), want.end()),
            windowForm.end());

  Send(b, TEvent::Key(kbLeft));
  ASSERT_TRUE(b->Solved);
  TTileWindow* copy = Loaded<TTileWindow>(Stored(window));
  ASSERT_NE(copy, nullptr);
  // Moved clear of the original, which covers columns 1 to 20, so that both boards can be seen
  // while they are compared.
  copy->MoveTo(30, 5);
  DeskTop->Insert(copy);
  auto* c = dynamic_cast<TTileBoard*>(copy->Current);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(BoardOf(c), std::string(HomeLayout));
  EXPECT_EQ(c->MoveCount, 301);
  EXPECT_TRUE(c->Solved);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(ViewRow(c, y), ViewRow(b, y));
    for (int x = 0; x < 18; ++x) EXPECT_EQ(ViewAttr(c, x, y), ViewAttr(b, x, y));
  }
}

TEST_F(Puzzle, StoredBoardsThatAreNoPuzzleAreRefused) {
  TTileBoard* b = Open();
  SetBoard(b, "ABCDEFGHIJKLMNO ", 0);
  const std::vector<std::uint8_t> good = Stored(b);
  // The board's own 39 bytes end its form, so this is the offset of Cells[0][0]. Cell (r, c)
  // follows at 6 * r + c: 7 is the A at (1, 1), 11 the border right of the first row.
  const std::size_t cells = good.size() - 39;
  struct Damage {
    const char* name;
    std::size_t at;  // from the start of Cells
    std::uint8_t value;
  } cases[] = {
      {"border", 0, 'A'},       {"border right", 11, ' '}, {"letter twice", 7, 'B'},
      {"two gaps", 7, ' '},     {"lower case", 8, 'b'},    {"outside A-O", 9, 'P'},
      {"count 1001", 36, 0xE9}, {"solved flag 2", 38, 2},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    std::vector<std::uint8_t> bytes = good;
    bytes.at(cells + d.at) = d.value;
    if (d.at == 36) bytes.at(cells + 37) = 0x03;  // 0x03E9 = 1001
    ExpectRefused<TTileBoard>(bytes);
  }
  ExpectCutShortRefused<TTileBoard>(good);
  std::vector<std::uint8_t> limit = good;
  limit[cells + 36] = 0xE8;
  limit[cells + 37] = 0x03;  // 1000 is a count the board can reach
  int status = stOk;
  TTileBoard* kept = Loaded<TTileBoard>(limit, &status);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->MoveCount, 1000);
  // The loaded board was never inserted into a group, so the test has to delete it itself.
  delete kept;
}

}  // namespace
