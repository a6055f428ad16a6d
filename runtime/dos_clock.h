#pragma once
// Date and time of day as the DOS services gave them, from one clock that tests can stop at
// a fixed moment.
#include <cstdint>
#include <optional>

namespace runtime {

struct DosDate {
  std::uint16_t year = 0;
  std::uint8_t month = 0;      // 1-12
  std::uint8_t day = 0;        // 1-31
  std::uint8_t dayOfWeek = 0;  // 0 = Sunday
  friend bool operator==(const DosDate&, const DosDate&) = default;
};

struct DosTime {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  std::uint8_t hundredths = 0;
  friend bool operator==(const DosTime&, const DosTime&) = default;
};

// A local date and time; the day of the week is derived from the date.
struct ClockMoment {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

DosDate GetDate();
DosTime GetTime();

// From now on GetDate and GetTime answer this moment; std::nullopt returns to the system
// clock (local time).
void SetClockForTesting(std::optional<ClockMoment> moment);

}  // namespace runtime
