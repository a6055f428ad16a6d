/*
 * Pins the generator's exact sequence, its bounds and its seeding from the clock. RandSeed is
 * shared by the whole process, so each test sets it, directly or through Randomize, before relying
 * on it.
 */
#include <gtest/gtest.h>

#include "runtime/dos_clock.h"
#include "runtime/random.h"

namespace {

// The seed steps first, modulo 2^32, and the value comes from the new seed. From seed 1 it becomes
// 134775814; times 100 and divided by 2^32 that is 3.13, so 3.
TEST(Random, FirstDrawsForAGivenSeed) {
  struct Draw {
    std::uint32_t range;
    std::uint32_t seedAfter;
    std::uint32_t value;
  };
  // Worked out by hand from Seed * 134775813 + 1 and the high half of Seed * range.
  const Draw fromZero[] = {{100, 1, 0},
                           {100, 134775814, 3},
                           {100, 3698175007u, 86},
                           {100, 870078620, 20},
                           {100, 1172187917, 27}};
  runtime::RandSeed = 0;
  for (const auto& d : fromZero) {
    EXPECT_EQ(runtime::Random(d.range), d.value);
    EXPECT_EQ(runtime::RandSeed, d.seedAfter);
  }
  const Draw from12345[] = {{10, 1655067934, 3},
                            {1000, 1242767767, 289},
                            {65535, 342459380, 5225},
                            {1, 2377737157u, 0},
                            {0x7FFFFFFF, 2721613530u, 1360806764}};
  runtime::RandSeed = 12345;
  for (const auto& d : from12345) {
    EXPECT_EQ(runtime::Random(d.range), d.value);
    EXPECT_EQ(runtime::RandSeed, d.seedAfter);
  }
}

TEST(Random, DrawsStayBelowTheRange) {
  runtime::RandSeed = 0xDEADBEEF;
  for (std::uint32_t range : {1u, 2u, 4u, 7u, 100u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 1000; ++i) EXPECT_LT(runtime::Random(range), range);
  }
  EXPECT_EQ(runtime::Random(0), 0u);
}

TEST(Random, RandomizeSeedsFromTheTimeOfDay) {
  runtime::SetClockForTesting(runtime::ClockMoment{2024, 3, 9, 13, 45, 7, 89});
  runtime::Randomize();
  // Seconds and hundredths fill the high half, 7 * 256 + 89 = 1881, and hours and minutes the low
  // half, 13 * 256 + 45 = 3373.
  EXPECT_EQ(runtime::RandSeed, (7u * 256 + 89) << 16 | (13u * 256 + 45));
  runtime::SetClockForTesting(std::nullopt);
}

}  // namespace
