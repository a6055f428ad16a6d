#pragma once
// The calendar's arithmetic, apart from any view.
#include <cstdint>

// 0 for Sunday .. 6 for Saturday, by the Gregorian congruence with truncating division.
int WeekdayOf(std::int16_t day, std::int16_t month, std::int16_t year);

// The Gregorian rule, as the weekdays follow it: divisible by 4, century years only when
// divisible by 400. Every fourth year alone would give 1900 and 2100 a 29 February the
// weekdays drawn around it leave no room for.
bool IsLeapYear(int year);

// Days of month (1..12) of year.
int MonthLength(int month, int year);
