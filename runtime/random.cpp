/*
 * Draws advance one global seed, so the same seed and the same order of calls repeat a sequence.
 */
#include "runtime/random.h"

#include "runtime/dos_clock.h"

namespace runtime {

std::uint32_t RandSeed = 0;

std::uint32_t Random(std::uint32_t range) {
  RandSeed = RandSeed * 134775813u + 1u;
  // The product needs 64 bits. A seed of 0x80000000, half of 2^32, with range 10 gives 5.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandSeed) * range) >> 32);
}

void Randomize() {
  const DosTime t = GetTime();
  const std::uint32_t low = static_cast<std::uint32_t>(t.hour) * 256u + t.minute;
  const std::uint32_t high = static_cast<std::uint32_t>(t.second) * 256u + t.hundredths;
  RandSeed = (high << 16) | low;
}

}  // namespace runtime
