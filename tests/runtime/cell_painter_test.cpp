#include "runtime/cell_painter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/control_sequences.h"
#include "tests/support/vterm_screen.h"

namespace {

constexpr int kHeight = 4;

// The colours a test row names by letter: n the terminal's default, r red on blue, g green.
TRendition Colours(char letter) {
  switch (letter) {
    case 'r': return {31, 44};
    case 'g': return {32, 40};
    default: return {};
  }
}

// A row as a caller describes it to the painter: one letter a cell, "<>" the two halves of
// a wide character (shown as one three-byte glyph); a colour letter a cell.
struct LetterRow {
  std::string glyphs;
  std::string colours;
  int rewritten = 0;

  std::string Glyph(int x) const {
    const char c = glyphs[static_cast<std::size_t>(x)];
    return c == '<' ? "\u4e2d" : c == '>' ? "" : std::string(1, c);
  }
  TGapCell Gap(int x, const TRendition& pen) const {
    const auto i = static_cast<std::size_t>(x);
    if (glyphs[i] == '>' || Colours(colours[i]) != pen) return {};
    return {Glyph(x).size(), glyphs[i] == '<' ? 2 : 1};
  }
  int Write(int x, const TRendition&, std::string& out) {
    out += Glyph(x);
    ++rewritten;
    return glyphs[static_cast<std::size_t>(x)] == '<' ? 2 : 1;
  }
};

// The terminal showing `row` on its row 0 (and on no other), in its colours.
void ShowRow(VtScreen& vt, const LetterRow& row) {
  std::string bytes = "\x1b[H";
  for (int x = 0; x < static_cast<int>(row.glyphs.size()); ++x) {
    AppendSgrChange(bytes, nullptr, Colours(row.colours[static_cast<std::size_t>(x)]));
    bytes += row.Glyph(x);
  }
  vt.Feed(bytes + "\x1b[0m");
}

struct MoveCase {
  const char* name;
  const char* glyphs;
  const char* colours;
  TPaintState from;
  TPaintRules rules;
  TCellPoint to;
  const char* bytes;  // what the painter sends
  int rewritten;      // the cells of the row it writes again on the way
};

const TRendition kDefault{};
const TRendition kRed = Colours('r');
constexpr TPaintRules kTen{10, TLineFeed::keepsColumn, true};
constexpr TPaintRules kTenCarriageReturns{10, TLineFeed::uncertain, true};

// Painting on row 0 of a terminal 10 columns wide.
// clang-format off
const MoveCase kMoves[] = {
  {"ShorterGapIsWrittenAgain", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {1, 0}}, kTen, {4, 0}, "bcd", 3},
  {"GapAsLongAsTheMoveIsMovedOver", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {1, 0}}, kTen, {5, 0}, "\x1b[4C", 0},
  {"GapInOtherColoursIsMovedOver", "abcdefghij", "nnrnnnnnnn", {kDefault, true, -1, {1, 0}}, kTen, {4, 0}, "\x1b[3C", 0},
  {"GapInTheColoursSetIsWrittenAgain", "abcdefghij", "nrrrnnnnnn", {kRed, true, -1, {1, 0}}, kTen, {4, 0}, "bcd", 3},
  {"UnknownColoursWriteNoGap", "abcdefghij", "nnnnnnnnnn", {std::nullopt, true, -1, {1, 0}}, kTen, {4, 0}, "\x1b[3C", 0},
  {"WholeWideCharacterInTheGap", "a<>bcdefgh", "nnnnnnnnnn", {kDefault, true, -1, {1, 0}}, kTen, {3, 0}, "\u4e2d", 1},
  {"WideCharacterAcrossTheTargetIsNotHalved", "a<>bcdefgh", "nnnnnnnnnn", {kDefault, true, -1, {0, 0}}, kTen, {2, 0}, "\x1b[2C", 0},
  {"RightHalfAtTheCursorIsNotWritten", "a<>bcdefgh", "nnnnnnnnnn", {kDefault, true, -1, {2, 0}}, kTen, {4, 0}, "\x1b[2C", 0},
  {"LeftwardsByBackspaces", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {5, 0}}, kTen, {3, 0}, "\b\b", 0},
  {"FromAnotherRow", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {1, 1}}, kTen, {4, 0}, "\x1b[1;5H", 0},
  // The painter knows the cells of its own row only.
  {"OnAnotherRowNoGapIsWritten", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {1, 1}}, kTen, {4, 1}, "\x1b[3C", 0},
  {"FromAnUnknownPlace", "abcdefghij", "nnnnnnnnnn", {kDefault, false, -1, {4, 2}}, kTen, {3, 0}, "\x1b[1;4H", 0},
  {"FromTheMarginToTheNextRow", "abcdefghij", "nnnnnnnnnn", {kDefault, false, 0, {10, 0}}, kTen, {0, 1}, "\r\n", 0},
  {"FromTheMarginStraightDown", "abcdefghij", "nnnnnnnnnn", {kDefault, false, 0, {10, 0}}, kTen, {9, 3}, "\x1b[3B", 0},
  {"DownByLineFeeds", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {2, 0}}, kTen, {2, 2}, "\n\n", 0},
  {"DownBySequenceWhereLineFeedsMayReturn", "abcdefghij", "nnnnnnnnnn", {kDefault, true, -1, {2, 0}}, kTenCarriageReturns, {2, 2}, "\x1b[2B", 0},
};
// clang-format on

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PainterMoves : public testing::TestWithParam<MoveCase> {};

// Each move sends the bytes expected, and on a real emulator lands on its target with the
// row showing as it did (the cells written again are the ones that were there).
TEST_P(PainterMoves, TakeTheShortestWayAndLandOnTheTarget) {
  const MoveCase& c = GetParam();
  LetterRow row{c.glyphs, c.colours};
  TPaintState state = c.from;
  std::string out;
  TCellPainter<LetterRow>(row, 0, state, out, c.rules).MoveTo(c.to.x, c.to.y);
  EXPECT_EQ(out, c.bytes);
  EXPECT_EQ(row.rewritten, c.rewritten);
  EXPECT_TRUE(state.cursorKnown);
  EXPECT_EQ(state.marginRow, -1);
  EXPECT_EQ(state.at, c.to);
  EXPECT_EQ(state.sgr, c.from.sgr);

  VtScreen vt(c.rules.width, kHeight), shown(c.rules.width, kHeight);
  ShowRow(vt, row);
  ShowRow(shown, row);
  // Showing the row leaves the cursor waiting at the margin.
  if (c.from.marginRow < 0) vt.Feed(ansi::CursorPosition(c.from.at.x, c.from.at.y));
  if (c.from.sgr) vt.Feed(SgrChange(nullptr, *c.from.sgr));
  vt.Feed(out);
  EXPECT_EQ(vt.CursorX(), c.to.x);
  EXPECT_EQ(vt.CursorY(), c.to.y);
  for (int x = 0; x < c.rules.width; ++x) {
    SCOPED_TRACE(testing::Message() << "column " << x);
    const VtCell got = vt.Cell(x, 0), want = shown.Cell(x, 0);
    EXPECT_EQ(got.glyph, want.glyph);
    EXPECT_EQ(got.fg, want.fg);
    EXPECT_EQ(got.bg, want.bg);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PainterMoves, testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

struct AdvanceCase {
  const char* name;
  TPaintRules rules;
  int fromX;
  int columns;
  bool known;     // the cursor's place after
  int x;          // its column where known
  int marginRow;  // the row it waits on at the margin
};

// clang-format off
const AdvanceCase kAdvances[] = {
  {"WithinTheRow", kTen, 3, 1, true, 4, -1},
  {"WideWithinTheRow", kTen, 3, 2, true, 5, -1},
  {"IntoTheLastColumnWaits", kTen, 9, 1, false, 0, 2},
  {"WhereTheWaitIsUnsureNothingIsKnown", {10, TLineFeed::keepsColumn, false}, 9, 1, false, 0, -1},
  {"WideIntoTheLastColumnsIsNotSure", kTen, 8, 2, false, 0, -1},
  {"OneColumnScreenIsNotSure", {1, TLineFeed::keepsColumn, true}, 0, 1, false, 0, -1},
};
// clang-format on

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class PainterAdvances : public testing::TestWithParam<AdvanceCase> {};

TEST_P(PainterAdvances, KnowTheCursorOnlyWhereTerminalsAgree) {
  const AdvanceCase& c = GetParam();
  LetterRow row{"abcdefghij", "nnnnnnnnnn"};
  TPaintState state{kDefault, true, -1, {c.fromX, 2}};
  std::string out;
  TCellPainter<LetterRow>(row, 2, state, out, c.rules).Advance(c.columns);
  EXPECT_EQ(state.cursorKnown, c.known);
  if (c.known) {
    EXPECT_EQ(state.at, (TCellPoint{c.x, 2}));
  }
  EXPECT_EQ(state.marginRow, c.marginRow);
  EXPECT_EQ(out, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, PainterAdvances, testing::ValuesIn(kAdvances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellPainter, ChangesColoursOnlyWhereTheyDiffer) {
  LetterRow row{"ab", "nr"};
  TPaintState state;
  std::string out;
  TCellPainter<LetterRow> painter(row, 0, state, out, kTen);
  painter.SetPen(kRed);
  EXPECT_EQ(out, SgrChange(nullptr, kRed));  // from unknown colours, all of them
  out.clear();
  painter.SetPen(kRed);
  EXPECT_EQ(out, "");
  painter.SetPen(Colours('g'));
  EXPECT_EQ(out, "\x1b[32;40m");
  EXPECT_EQ(state.sgr, Colours('g'));
}

}  // namespace
