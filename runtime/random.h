#pragma once
// The runtime's pseudo-random generator: a 32-bit linear congruential generator whose
// draws match the old runtime's for the same seed.
#include <cstdint>

namespace runtime {

// The generator's state; programs may set it to repeat a sequence.
extern std::uint32_t RandSeed;

// Steps the seed (Seed * 134775813 + 1, modulo 2^32), then gives the high 32 bits of
// Seed * range: a draw in 0 .. range - 1 (0 when range is 0).
std::uint32_t Random(std::uint32_t range);

// Seeds from the time of day: low 16 bits hours * 256 + minutes, high 16 bits
// seconds * 256 + hundredths.
void Randomize();

}  // namespace runtime
