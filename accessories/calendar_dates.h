#pragma once
// The calendar's arithmetic, apart from any view.
#include <cstdint>

// 0 for Sunday .. 6 for Saturday, by the Gregorian congruence with truncating division.
int WeekdayOf(std::int16_t day, std::int16_t month, std::int16_t year);

// Every year divisible by 4 is a leap year here, century years included: the calendar has
// always counted that way, even where its weekdays follow the Gregorian rule.
bool IsLeapYear(int year);

// Days of month (1..12) of year.
int MonthLength(int month, int year);
