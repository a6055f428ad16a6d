#pragma once
// TTimeIndicator: the time of day as HH:MM:SS (24-hour) at the right end of the menu bar's
// row. It takes no input; the application's idle step calls Tick, which redraws only when
// the second shown has changed.
#include <cstdint>
#include <string>

#include "platform/views/view.h"

class TTimeIndicator : public TView {
 public:
  explicit TTimeIndicator(const TRect& bounds);

  std::uint8_t RefreshSeconds;
  std::uint16_t LastHour;
  std::uint16_t LastMinute;
  std::uint16_t LastSecond;
  std::string TimeText;  // what is shown; at most 10 characters

  // The text, then blanks to the view's width, in colour 2 of the owner.
  void Draw() override;
  // "HH:MM:SS" from the three fields, each at least two digits.
  virtual std::string MakeTimeText(std::uint16_t hour, std::uint16_t minute, std::uint16_t second);
  // Reads the time of day; when the seconds differ from those shown by at least
  // RefreshSeconds (as an unsigned 16-bit difference, so 59 to 0 counts), takes the new
  // time and redraws.
  virtual void Tick();
};

// Where the clock stands in an application of this extent: its last nine columns of the
// top row.
TRect TimeIndicatorBounds(TRect extent);

// The decimal text of n with '0' in front up to two characters: 5 gives "05", 123 "123".
std::string TwoDigits(std::uint16_t n);
