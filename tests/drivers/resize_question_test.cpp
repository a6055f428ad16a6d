// Where the cursor went on a resize that lost rows tells how many went above it, unless the
// terminal may have held the cursor at an edge; an answer that comes too late is taken and
// used for nothing, so that it is not taken for the answer to the next question.
#include <gtest/gtest.h>

#include <optional>

#include "platform/drivers/resize_question.h"

namespace {

struct DroppedCase {
  const char* name;
  TCellPoint before;
  TPoint sizeBefore, sizeNow, report;
  std::optional<int> dropped;
};
void PrintTo(const DroppedCase& c, std::ostream* os) { *os << c.name; }

class RowsDropped : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(RowsDropped, AreToldOnlyWhereTheCursorMovedWithTheRows) {
  const DroppedCase& c = GetParam();
  EXPECT_EQ(RowsDroppedAbove(c.before, c.sizeBefore, c.sizeNow, c.report), c.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RowsDropped,
    ::testing::Values(
        DroppedCase{"kept_the_top", {5, 3}, {80, 30}, {80, 25}, {5, 3}, 0},
        DroppedCase{"dropped_the_top", {5, 8}, {80, 30}, {80, 25}, {5, 3}, 5},
        DroppedCase{"dropped_some_of_each", {5, 8}, {80, 30}, {80, 25}, {5, 6}, 2},
        DroppedCase{"moved_above_the_screen", {5, 3}, {80, 30}, {80, 25}, {5, -2}, 5},
        DroppedCase{"at_the_last_row_from_it", {5, 24}, {80, 30}, {80, 25}, {5, 24}, 0},
        DroppedCase{"held_at_the_last_row", {5, 29}, {80, 30}, {80, 25}, {5, 24}, std::nullopt},
        DroppedCase{"held_at_the_top_row", {5, 3}, {80, 30}, {80, 25}, {5, 0}, std::nullopt},
        DroppedCase{"at_the_top_row_from_it", {5, 0}, {80, 30}, {80, 25}, {5, 0}, std::nullopt},
        DroppedCase{"more_than_were_lost", {5, 12}, {80, 30}, {80, 25}, {5, 3}, std::nullopt},
        DroppedCase{"moved_down", {5, 3}, {80, 30}, {80, 25}, {5, 4}, std::nullopt},
        DroppedCase{"another_column", {5, 3}, {80, 30}, {80, 25}, {6, 3}, std::nullopt},
        DroppedCase{"moved_in_from_beyond_the_edge", {90, 3}, {100, 30}, {80, 25}, {79, 3}, 0},
        DroppedCase{"no_rows_lost", {5, 3}, {80, 25}, {100, 25}, {5, 3}, std::nullopt}),
    [](const ::testing::TestParamInfo<DroppedCase>& info) { return std::string(info.param.name); });

TEST(ResizeQuestion, AsksOnlyWhereRowsWentAndTheCursorIsKnown) {
  TResizeQuestion q;
  EXPECT_EQ(q.Ask(TCellPoint{1, 3}, {80, 25}, {100, 30}, 0), "");
  EXPECT_EQ(q.Ask(std::nullopt, {80, 30}, {80, 25}, 0), "");
  EXPECT_EQ(q.Ask(TCellPoint{1, 0}, {80, 30}, {80, 25}, 0), "") << "held there or not";
  EXPECT_EQ(q.Ask(TCellPoint{1, 3}, {80, 30}, {80, 1}, 0), "");
  EXPECT_FALSE(q.Hear({1, 3})) << "no question was out";
  EXPECT_EQ(q.Ask(TCellPoint{1, 3}, {80, 30}, {80, 25}, 0), "\x1b[6n");
  EXPECT_GT(q.MsToAwait(0), 0);
  EXPECT_TRUE(q.Hear({1, 3}));
  EXPECT_EQ(q.MsToAwait(0), 0);
  EXPECT_EQ(q.TakeRowsDropped(), 0);
  EXPECT_EQ(q.TakeRowsDropped(), std::nullopt) << "told once";
}

TEST(ResizeQuestion, ALateAnswerIsTakenButUsedForNothing) {
  TResizeQuestion q;
  ASSERT_FALSE(q.Ask(TCellPoint{1, 8}, {80, 30}, {80, 25}, 0).empty());
  EXPECT_EQ(q.MsToAwait(1000), 0) << "waited long enough";
  EXPECT_EQ(q.TakeRowsDropped(), std::nullopt);  // painted without it
  EXPECT_EQ(q.Ask(TCellPoint{1, 8}, {80, 25}, {80, 20}, 1000), "") << "a slow terminal";
  EXPECT_TRUE(q.Hear({1, 3}));
  EXPECT_FALSE(q.Hear({1, 3}));
  // Back from the shell it may be another: asked again. A second resize asks before the
  // first answer came: the first answer goes to the first question, the second tells.
  q.Forget();
  ASSERT_FALSE(q.Ask(TCellPoint{1, 8}, {80, 30}, {80, 25}, 1000).empty());
  ASSERT_FALSE(q.Ask(TCellPoint{1, 8}, {80, 25}, {80, 20}, 1000).empty());
  EXPECT_TRUE(q.Hear({1, 3}));
  EXPECT_GT(q.MsToAwait(1000), 0) << "the second answer is still due";
  EXPECT_TRUE(q.Hear({1, 6}));
  EXPECT_EQ(q.TakeRowsDropped(), 2);
  EXPECT_FALSE(q.Hear({1, 6}));
  // Back from the shell, whatever was due is not waited for.
  ASSERT_FALSE(q.Ask(TCellPoint{1, 8}, {80, 30}, {80, 25}, 2000).empty());
  q.Forget();
  EXPECT_EQ(q.MsToAwait(2000), 0);
  EXPECT_FALSE(q.Hear({1, 3}));
}

}  // namespace
