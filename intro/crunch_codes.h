#pragma once
// The byte codes of the crunched screen-image format: bytes 32-255 are characters, the
// codes below 32 set colours, start rows and repeat characters.
#include <cstdint>

namespace intro {

inline constexpr std::uint8_t kFirstCharacter = 32;
inline constexpr std::uint8_t kForegroundLast = 15;   // 0-15: foreground := code
inline constexpr std::uint8_t kBackgroundFirst = 16;  // 16-23: background := code - 16
inline constexpr std::uint8_t kBackgroundLast = 23;
inline constexpr std::uint8_t kNewRow = 24;        // next row, same column as the row start
inline constexpr std::uint8_t kSpaceRun = 25;      // n: n + 1 blanks
inline constexpr std::uint8_t kCharacterRun = 26;  // n, c: n + 1 times c
inline constexpr std::uint8_t kBlinkToggle = 27;   // codes 28-31 do nothing
inline constexpr int kLongestRun = 256;

inline constexpr std::uint8_t kStartAttribute = 0x00;

}  // namespace intro
