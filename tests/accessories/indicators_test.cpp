// The clock and the memory figure as views: their texts, and that a tick draws exactly when
// the value shown changes.
#include <gtest/gtest.h>

#include <string>

#include "accessories/indicators/memory_indicator.h"
#include "accessories/indicators/time_indicator.h"
#include "platform/app/memory.h"
#include "platform/views/window.h"
#include "runtime/dos_clock.h"
#include "tests/support/test_world.h"

namespace {

TEST(TimeText, IsTwentyFourHourWithLeadingZeros) {
  struct Case {
    std::uint16_t h, m, s;
    const char* text;
  };
  const Case cases[] = {{0, 0, 0, "00:00:00"},
                        {9, 5, 3, "09:05:03"},
                        {23, 59, 59, "23:59:59"},
                        {12, 30, 0, "12:30:00"}};
  TTimeIndicator clock(TRect(0, 0, 9, 1));
  for (const Case& c : cases) EXPECT_EQ(clock.MakeTimeText(c.h, c.m, c.s), c.text);
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(42), "42");
  EXPECT_EQ(TwoDigits(123), "123");
}

// Counts its draws.
class TCountedClock : public TTimeIndicator {
 public:
  using TTimeIndicator::TTimeIndicator;
  int draws = 0;
  void Draw() override {
    ++draws;
    TTimeIndicator::Draw();
  }
};

class TCountedMemory : public TMemoryIndicator {
 public:
  using TMemoryIndicator::TMemoryIndicator;
  int draws = 0;
  void Draw() override {
    ++draws;
    TMemoryIndicator::Draw();
  }
};

class Indicators : public ::testing::Test {
 protected:
  StartedWorld<> world;
  void TearDown() override { runtime::SetClockForTesting(std::nullopt); }
  static void At(int h, int m, int s, int hundredths = 0) {
    runtime::SetClockForTesting(runtime::ClockMoment{2026, 12, 31, h, m, s, hundredths});
  }
};

TEST_F(Indicators, ClockDrawsWhenTheSecondShownChanges) {
  auto* clock = new TCountedClock(TRect(71, 0, 80, 1));
  world.App().Insert(clock);
  const int insertDraws = clock->draws;
  At(23, 59, 58, 10);
  clock->Tick();  // the first tick always draws
  EXPECT_EQ(clock->draws, insertDraws + 1);
  EXPECT_EQ(TestWorld::Row(0, 71, 9), "23:59:58 ");
  EXPECT_EQ(TestWorld::Attr(71, 0), world.App().GetPalette()->At(2));
  At(23, 59, 58, 90);
  clock->Tick();  // the same second: nothing
  EXPECT_EQ(clock->draws, insertDraws + 1);
  At(23, 59, 59);
  clock->Tick();
  At(0, 0, 0);  // midnight: 59 to 0 is a change as well
  clock->Tick();
  EXPECT_EQ(clock->draws, insertDraws + 3);
  EXPECT_EQ(TestWorld::Row(0, 71, 9), "00:00:00 ");
  EXPECT_EQ(clock->LastHour, 0);
  EXPECT_EQ(clock->TimeText, "00:00:00");
  // Only the seconds are compared: an hour later at the same second draws nothing.
  At(1, 0, 0);
  clock->Tick();
  EXPECT_EQ(clock->draws, insertDraws + 3);
}

TEST_F(Indicators, MemoryFigureFollowsTheChargesRightAligned) {
  auto* memory = new TCountedMemory(TRect(70, 24, 79, 25));
  world.App().Insert(memory);
  const std::int32_t before = memory->LastFree;
  EXPECT_EQ(before, MemoryFreeBytes());
  EXPECT_EQ(TestWorld::Row(24, 70, 9),
            std::string(9 - std::to_string(before).size(), ' ') + std::to_string(before));
  const int draws = memory->draws;
  memory->Tick();  // nothing changed
  EXPECT_EQ(memory->draws, draws);
  auto* window = new TWindow(TRect(0, 0, 20, 10), "w", 1);
  world.App().InsertWindow(window);
  memory->Tick();
  EXPECT_EQ(memory->draws, draws + 1);
  EXPECT_LT(memory->LastFree, before);
  EXPECT_EQ(memory->LastFree, MemoryFreeBytes());
  EXPECT_EQ(TestWorld::Row(24, 70, 9).find(std::to_string(memory->LastFree)),
            9 - std::to_string(memory->LastFree).size());
  window->Close();
  world.RunApp();  // a closed window goes once the event loop is back
  memory->Tick();
  EXPECT_EQ(memory->LastFree, before);
}

}  // namespace
