/*
 * Draws the program's free heap figure in a one-row view. Draw stores the figure it paints in
 * LastFree, and Tick compares a fresh reading with it, so an unchanged heap costs no redraw.
 */
#include "accessories/indicators/memory_indicator.h"

#include <cstdint>
#include <limits>
#include <string>

#include "accessories/indicators/indicators_const.h"
#include "runtime/heap.h"

namespace {

std::int32_t FreeHeapBytes() {
  const std::uint64_t free = runtime::MemAvail();
  constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  // LastFree is a signed 32-bit field, so a larger amount is held at 2147483647.
  return static_cast<std::int32_t>(free < most ? free : most);
}

}  // namespace

// An extent of (0, 0)-(80, 25) gives (70, 24)-(79, 25).
TRect MemoryIndicatorBounds(TRect extent) {
  extent.b.x -= memoryIndicatorRightGap;
  extent.a.x = extent.b.x - memoryIndicatorWidth;
  extent.a.y = extent.b.y - 1;
  return extent;
}

TMemoryIndicator::TMemoryIndicator(const TRect& bounds) : TView(bounds) {
  // A resized screen keeps it at the right end of the bottom row.
  GrowMode = gfGrowAll;
}

void TMemoryIndicator::Draw() {
  LastFree = FreeHeapBytes();
  const std::string figure = std::to_string(LastFree);
  const auto color = static_cast<std::uint8_t>(GetColor(indicatorColor));
  TDrawBuffer buf;
  buf.MoveChar(0, ' ', color, Size.x);
  // In nine columns 1234567 starts at column 2; a figure wider than the view starts at column 0,
  // not at a negative one.
  const int at = Size.x - static_cast<int>(figure.size());
  buf.MoveStr(at > 0 ? at : 0, figure, color);
  WriteLine(0, 0, Size.x, 1, buf);
}

void TMemoryIndicator::Tick() {
  if (FreeHeapBytes() != LastFree) DrawView();
}
