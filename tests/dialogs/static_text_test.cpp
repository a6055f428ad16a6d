// Laying out static text, and the parameter text's formatting.
#include <gtest/gtest.h>

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/param_text.h"
#include "platform/dialogs/static_text.h"
#include "tests/support/test_world.h"

namespace {

// Each case feeds one text through LayoutStaticText with a width in columns and a limit on rows,
// and compares the whole result. An expected row is a pair of start column, counted from the left
// edge of the width, and the text placed there.
struct LayoutCase {
  const char* name;
  std::string text;
  int width;
  int rows;
  std::vector<TStaticLine> expected;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, Rows) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(LayoutStaticText(c.text, c.width, c.rows), c.expected);
}

// A centred row starts at half the free columns, rounded down: "abcd" in 10 leaves 6 and starts at
// 3, "abc" leaves 7 and also starts at 3, "cc" in 7 leaves 5 and starts at 2. The space a row
// wraps at belongs to neither row, so "brown fox" starts at column 0 without it.
INSTANTIATE_TEST_SUITE_P(
    StaticText, LayoutTest,
    ::testing::Values(
        LayoutCase{"PlainFits", "Hello", 10, 3, {{0, "Hello"}}},
        LayoutCase{"CarriageReturnBreaks", "one\rtwo", 10, 3, {{0, "one"}, {0, "two"}}},
        LayoutCase{"EmptyLinesKept", "a\r\rb", 10, 3, {{0, "a"}, {0, ""}, {0, "b"}}},
        LayoutCase{"CrLfIsOneBreak", "a\r\nb", 10, 3, {{0, "a"}, {0, "b"}}},
        LayoutCase{"CentredLine",
                   "\x03"
                   "abcd",
                   10,
                   2,
                   {{3, "abcd"}}},
        LayoutCase{"CentredOddRemainder",
                   "\x03"
                   "abc",
                   10,
                   2,
                   {{3, "abc"}}},
        LayoutCase{"OnlyMarkedLinesCentred",
                   "\x03"
                   "ab\rcd",
                   6,
                   2,
                   {{2, "ab"}, {0, "cd"}}},
        LayoutCase{
            "WrapsAtLastSpace", "the quick brown fox", 10, 3, {{0, "the quick"}, {0, "brown fox"}}},
        LayoutCase{"WrappedCentredRowsCentred",
                   "\x03"
                   "aa bbbb cc",
                   7,
                   3,
                   {{0, "aa bbbb"}, {2, "cc"}}},
        LayoutCase{"LongWordCut", "abcdefghij", 4, 5, {{0, "abcd"}, {0, "efgh"}, {0, "ij"}}},
        LayoutCase{"RowsLimited", "a\rb\rc\rd", 5, 2, {{0, "a"}, {0, "b"}}},
        LayoutCase{"ZeroWidthNothing", "abc", 0, 3, {}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// A UTF-8 text (a message naming a file) wraps by columns and never inside a character.
TEST(StaticTextUtf8, WrapsByColumnsBetweenWholeCharacters) {
  // Three characters of three bytes and two columns each, so substr(0, 6) is two whole characters
  // that fill four columns.
  const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語
  // Two characters take 4 of the 5 columns and a third would need 6, so it moves down. There it
  // takes 2, and " abc" would make 6 again, so the row breaks at the space.
  EXPECT_EQ(
      LayoutStaticText(nihongo + " abc", 5, 3, true),
      (std::vector<TStaticLine>{{0, nihongo.substr(0, 6)}, {0, nihongo.substr(6)}, {0, "abc"}}));
  // Four columns in 7 leave 3, so the row starts at 1; counting the six bytes instead would give
  // 0.
  EXPECT_EQ(LayoutStaticText("\x03" + nihongo.substr(0, 6), 7, 1, true),
            (std::vector<TStaticLine>{{1, nihongo.substr(0, 6)}}));
  // A character wider than the view still moves on.
  EXPECT_EQ(LayoutStaticText(nihongo.substr(0, 6), 1, 3, true),
            (std::vector<TStaticLine>{{0, nihongo.substr(0, 3)}, {0, nihongo.substr(3, 3)}}));
}

using StaticTextDraw = WorldTest;

TEST_F(StaticTextDraw, AboutStyleTextIsCentredInStaticColour) {
  auto* d = new TDialog(TRect(0, 0, 40, 11), "About");
  d->Options |= ofCentered;
  // The text is 38 columns wide and starts at dialog column 1, which is screen column 21. The
  // centring mark holds for one line only, so it is repeated after the blank line.
  d->Insert(new TStaticText(TRect(1, 1, 39, 7),
                            "\x03"
                            "Title\r\r\x03"
                            "Second line"));
  DeskTop->Insert(d);
  // The dialog is centred on the 80 x 23 desktop: at screen column 20, row 1 + 6.
  int top = 1 + (23 - 11) / 2;
  // "Title" leaves 33 of the 38 columns, 16 before it and 17 after.
  EXPECT_EQ(Row(top + 1, 21, 38), std::string(16, ' ') + "Title" + std::string(17, ' '));
  EXPECT_EQ(Row(top + 2, 21, 38), std::string(38, ' '));
  EXPECT_EQ(Row(top + 3, 21, 38), std::string(13, ' ') + "Second line" + std::string(14, ' '));
  // Column 37 is 21 + 16, the "T" of the title.
  EXPECT_EQ(Attr(37, top + 1), 0x70);
  delete d;
}

TEST_F(StaticTextDraw, ParamTextFormatsCopiedParameters) {
  auto* d = new TDialog(TRect(0, 0, 40, 6), "P");
  auto* p = new TParamText(TRect(1, 1, 39, 2), "%s has %d lines", 2);
  d->Insert(p);
  DeskTop->Insert(d);
  {
    // The inner block ends the life of both name and args before the text is read, so a kept
    // reference to either would show up below.
    std::string name = "FILE.TXT";
    std::vector<TFormatArg> args = {TFormatArg(name), TFormatArg(42)};
    // The array goes in without a length, so it must hold as many arguments as the count given to
    // the constructor, here 2.
    p->SetData(args.data());
    name = "overwritten";  // the text keeps its own copy
  }
  EXPECT_EQ(p->GetText(), "FILE.TXT has 42 lines");
  EXPECT_EQ(Row(2, 1, 21), "FILE.TXT has 42 lines");
  EXPECT_EQ(p->DataSize(), 2 * sizeof(TFormatArg));
  // Extra parameters beyond ParamCount are not taken.
  p->SetParams({TFormatArg("A"), TFormatArg(1), TFormatArg("ignored")});
  EXPECT_EQ(p->GetText(), "A has 1 lines");
  delete d;
}

}  // namespace
