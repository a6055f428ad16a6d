#include "accessories/calendar/calendar_dates.h"

#include "accessories/calendar/calendar_const.h"

int WeekdayOf(std::int16_t day, std::int16_t month, std::int16_t year) {
  int d = day, m = month, y = year;
  // March is month 1, so the leap day falls at the end of the year counted.
  if (m < 3) {
    m += 10;
    y -= 1;
  } else {
    m -= 2;
  }
  const int c = y / 100;
  const int yy = y % 100;
  int w = ((26 * m - 2) / 10 + d + yy + yy / 4 + c / 4 - 2 * c) % 7;
  if (w < 0) w += 7;
  return w;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int MonthLength(int month, int year) {
  int days = DaysPerMonth[static_cast<std::size_t>(month - 1)];
  if (month == 2 && IsLeapYear(year)) ++days;
  return days;
}
