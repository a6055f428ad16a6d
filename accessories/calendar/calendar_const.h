#pragma once
// The calendar's fixed numbers and texts: stream types, window bounds, colours, the title
// line's layout and the month tables.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

// The command of its menu item, and the help contexts of the item and of the window.
inline constexpr std::uint16_t cmOpenCalendar = 1004;
inline constexpr std::uint16_t hcCalendarItem = 10;
inline constexpr std::uint16_t hcCalendarWindow = 5;

inline constexpr std::uint16_t idMonthView = 10020;
inline constexpr std::uint16_t idMonthWindow = 10021;

inline constexpr TRect kMonthWindowBounds{1, 1, 23, 11};
inline constexpr std::string_view txtCalendarTitle = "Calendar";

// Colour indices into the cyan window palette: everything, and today's date.
inline constexpr std::uint8_t kMonthNormalColor = 6;
inline constexpr std::uint8_t kMonthTodayColor = 7;

// Every line of the view is this wide; the title line's triangles are the click targets.
inline constexpr int kMonthLineWidth = 20;
inline constexpr int kMonthNextColumn = 15;  // character 30, the up triangle: forward
inline constexpr int kMonthPrevColumn = 18;  // character 31, the down triangle: back
inline constexpr std::uint8_t kUpTriangle = 30;
inline constexpr std::uint8_t kDownTriangle = 31;
inline constexpr int kWeekRows = 6;
inline constexpr int kFirstWeekRow = 2;

// The title keeps four columns for the year, so stepping stays inside these years.
inline constexpr int kFirstShownYear = 1;
inline constexpr int kLastShownYear = 9999;

inline constexpr std::string_view txtWeekdayHeader = "Su Mo Tu We Th Fr Sa";

// Each exactly ten characters: the year follows at column 10.
inline constexpr std::array<std::string_view, 12> MonthNames{
    "January   ", "February  ", "March     ", "April     ", "May       ", "June      ",
    "July      ", "August    ", "September ", "October   ", "November  ", "December  "};

inline constexpr std::array<std::uint8_t, 12> DaysPerMonth{31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};
