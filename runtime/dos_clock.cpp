/*
 * Answers the date and the time of day from one source: the fixed moment when one is set,
 * otherwise the system clock in local time. Each call takes its own moment, so a date and a time
 * fetched one after the other come from two readings.
 */
#include "runtime/dos_clock.h"

#include <chrono>
#include <ctime>

namespace runtime {
namespace {

std::optional<ClockMoment>& FixedMoment() {
  static std::optional<ClockMoment> moment;
  return moment;
}

ClockMoment SystemMoment() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0. A hundredth is 10,000,000 ns, so 987,654,321 ns
  // gives 98.
  return ClockMoment{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     local.tm_sec,
                     static_cast<int>(now.tv_nsec / 10'000'000)};
}

ClockMoment CurrentMoment() { return FixedMoment() ? *FixedMoment() : SystemMoment(); }

std::uint8_t DayOfWeek(const ClockMoment& m) {
  using namespace std::chrono;
  const year_month_day date{year{m.year}, month{static_cast<unsigned>(m.month)},
                            day{static_cast<unsigned>(m.day)}};
  // c_encoding numbers Sunday as 0, the numbering DosDate promises.
  return static_cast<std::uint8_t>(weekday{sys_days{date}}.c_encoding());
}

}  // namespace

DosDate GetDate() {
  const ClockMoment m = CurrentMoment();
  return DosDate{static_cast<std::uint16_t>(m.year), static_cast<std::uint8_t>(m.month),
                 static_cast<std::uint8_t>(m.day), DayOfWeek(m)};
}

DosTime GetTime() {
  const ClockMoment m = CurrentMoment();
  return DosTime{static_cast<std::uint8_t>(m.hour), static_cast<std::uint8_t>(m.minute),
                 static_cast<std::uint8_t>(m.second), static_cast<std::uint8_t>(m.hundredths)};
}

void SetClockForTesting(std::optional<ClockMoment> moment) { FixedMoment() = moment; }

}  // namespace runtime
