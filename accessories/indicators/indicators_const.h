#pragma once
// The clock's and the memory figure's documented numbers: their sizes, their colour and the
// clock's text.
#include <cstdint>
#include <string_view>

// Both draw in this entry of the application palette: the normal text of the menu bar and
// the status line, whose rows they stand on.
constexpr std::uint8_t indicatorColor = 2;

// The clock: the last nine columns of the top row.
constexpr int timeIndicatorWidth = 9;
// The memory figure: nine columns of the bottom row, ending one before the right edge, so
// the bottom-right cell stays the status line's.
constexpr int memoryIndicatorWidth = 9;
constexpr int memoryIndicatorRightGap = 1;

// The clock shows a change of at least this many seconds; before the first tick every
// field of the time last shown is all ones, so the first tick always draws.
constexpr std::uint8_t timeRefreshSeconds = 1;
constexpr std::uint16_t timeNotShown = 0xFFFF;
constexpr std::size_t timeTextCapacity = 10;
constexpr std::string_view timeDigitsPad = "00";
constexpr std::string_view timeSeparator = ":";
