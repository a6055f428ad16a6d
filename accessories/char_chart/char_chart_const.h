#pragma once
// The character chart's fixed numbers and texts: its broadcast, stream types, window bounds,
// colour and the information line's template.
#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

// What the grid broadcasts to its window when the cursor is set, the code of the cursor's
// cell as the information.
inline constexpr std::uint16_t cmCharPicked = 910;

// The command of its menu item, and the help contexts of the item and of the window.
inline constexpr std::uint16_t cmOpenCharChart = 1005;
inline constexpr std::uint16_t hcCharChartItem = 11;
inline constexpr std::uint16_t hcCharChartWindow = 6;

inline constexpr std::uint16_t idCharGrid = 10030;
inline constexpr std::uint16_t idCharInfoLine = 10031;
inline constexpr std::uint16_t idCharChartWindow = 10032;

inline constexpr TRect kCharChartWindowBounds{0, 0, 34, 12};
inline constexpr std::string_view txtCharChartTitle = "ASCII Chart";

// Both parts draw with entry 6 of the gray window palette.
inline constexpr std::uint8_t kCharChartColor = 6;

// 32 columns by 8 rows: every code 0-255 once, code 32 * row + column.
inline constexpr int kCharGridColumns = 32;
inline constexpr int kCharCodes = 256;

// "%0#" goes back to the first argument, so one code shows as the character, in decimal
// and in hexadecimal; the result is always 32 characters.
inline constexpr std::string_view txtCharInfoFormat = "  Char: %c Decimal: %0#%3d Hex: %0#%02x  ";
