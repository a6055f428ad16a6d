/*
 * Checks the date, the time and the free-memory figure, both as the system gives them and with a
 * fixed value in their place. The fixed moment and the memory hook are state shared by the whole
 * program. A test that sets one therefore clears it before it ends, or later tests would go on
 * seeing the fixed value.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "runtime/dos_clock.h"
#include "runtime/heap.h"

namespace {

TEST(DosClock, FixedMomentWithItsDayOfWeek) {
  // A moment carries no day of the week, so GetDate has to work it out. Days count from Sunday as
  // 0, which makes the Tuesday 2.
  struct Case {
    runtime::ClockMoment moment;
    std::uint8_t dayOfWeek;
  } cases[] = {
      {{1980, 1, 1, 0, 0, 0, 0}, 2},        // a Tuesday
      {{2000, 2, 29, 23, 59, 59, 99}, 2},   // leap day
      {{2024, 12, 22, 12, 30, 15, 50}, 0},  // a Sunday
  };
  for (const auto& c : cases) {
    runtime::SetClockForTesting(c.moment);
    const runtime::DosDate d = runtime::GetDate();
    const runtime::DosTime t = runtime::GetTime();
    EXPECT_EQ(d, (runtime::DosDate{static_cast<std::uint16_t>(c.moment.year),
                                   static_cast<std::uint8_t>(c.moment.month),
                                   static_cast<std::uint8_t>(c.moment.day), c.dayOfWeek}));
    EXPECT_EQ(t, (runtime::DosTime{static_cast<std::uint8_t>(c.moment.hour),
                                   static_cast<std::uint8_t>(c.moment.minute),
                                   static_cast<std::uint8_t>(c.moment.second),
                                   static_cast<std::uint8_t>(c.moment.hundredths)}));
  }
  runtime::SetClockForTesting(std::nullopt);
}

TEST(DosClock, SystemClockIsLocalTime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const runtime::DosDate d = runtime::GetDate();
  // tm_year counts from 1900, while GetDate gives the full year.
  EXPECT_EQ(d.year, local.tm_year + 1900);
  EXPECT_EQ(d.dayOfWeek, local.tm_wday);
  EXPECT_LT(runtime::GetTime().hundredths, 100);
}

std::uint64_t FixedFreeMemory() { return 123456; }

TEST(MemAvail, HookReplacesTheSystemFigure) {
  EXPECT_GT(runtime::MemAvail(), 0u);
  runtime::SetMemAvailHook(FixedFreeMemory);
  EXPECT_EQ(runtime::MemAvail(), 123456u);
  // A null hook brings the system's figure back.
  runtime::SetMemAvailHook(nullptr);
  EXPECT_NE(runtime::MemAvail(), 123456u);
}

}  // namespace
