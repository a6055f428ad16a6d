/*
 * Shows the time of day in a one-row view. Tick reads the clock and, when the second has moved far
 * enough, stores the new fields, rebuilds TimeText and redraws. Draw paints only the stored text,
 * so a repaint never reads the clock.
 */
#include "accessories/indicators/time_indicator.h"

#include "accessories/indicators/indicators_const.h"
#include "runtime/dos_clock.h"

std::string TwoDigits(std::uint16_t n) {
  std::string text = std::to_string(n);
  if (text.size() < timeDigitsPad.size())
    text.insert(0, timeDigitsPad.substr(0, timeDigitsPad.size() - text.size()));
  return text;
}

// An extent of (0, 0)-(80, 25) gives (71, 0)-(80, 1).
TRect TimeIndicatorBounds(TRect extent) {
  extent.a.x = extent.b.x - timeIndicatorWidth;
  extent.b.y = extent.a.y + 1;
  return extent;
}

TTimeIndicator::TTimeIndicator(const TRect& bounds)
    : TView(bounds),
      RefreshSeconds(timeRefreshSeconds),
      LastHour(timeNotShown),
      LastMinute(timeNotShown),
      LastSecond(timeNotShown) {
  // A resized screen keeps it at the right edge.
  GrowMode = gfGrowLoX | gfGrowHiX;
}

std::string TTimeIndicator::MakeTimeText(std::uint16_t hour, std::uint16_t minute,
                                         std::uint16_t second) {
  std::string text = TwoDigits(hour);
  text += timeSeparator;
  text += TwoDigits(minute);
  text += timeSeparator;
  text += TwoDigits(second);
  return text;
}

void TTimeIndicator::Tick() {
  const runtime::DosTime now = runtime::GetTime();
  // The cast back to 16 bits makes the difference wrap: 59 to 0 gives 65477, and the initial
  // 0xFFFF to 0 gives 1, so both pass the test below.
  const auto difference = static_cast<std::uint16_t>(now.second - LastSecond);
  if (difference < RefreshSeconds) return;
  LastHour = now.hour;
  LastMinute = now.minute;
  LastSecond = now.second;
  TimeText = MakeTimeText(LastHour, LastMinute, LastSecond).substr(0, timeTextCapacity);
  DrawView();
}

void TTimeIndicator::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(indicatorColor));
  TDrawBuffer buf;
  // TimeText is empty until the first tick, so the row is blank until then.
  buf.MoveChar(0, ' ', color, Size.x);
  buf.MoveStr(0, TimeText, color);
  WriteLine(0, 0, Size.x, 1, buf);
}
