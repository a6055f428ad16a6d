/*
 * Turns the radio button choice into the two colour broadcasts the colour selectors send, and
 * turns an attribute back into a choice. NewColor reads Value, so MovedTo and Press call the base
 * class before it. The cmColorSet path sets Value and Sel itself without calling NewColor, so it
 * sends nothing back.
 */
#include "platform/colorsel/mono_selector.h"

#include <algorithm>

#include "platform/colorsel/colorsel_const.h"
#include "platform/views/group.h"

TMonoSelector::TMonoSelector(const TRect& bounds)
    : TRadioButtons(bounds, {"Normal", "Highlight", "Underline", "Inverse"}) {
  EventMask |= evBroadcast;
}

void TMonoSelector::NewColor() {
  if (Value >= monoColors.size()) return;
  const std::uint8_t attr = monoColors[Value];
  // Inverse, 0x70, goes out as foreground 0 and then background 7.
  Message(Owner, evBroadcast, cmColorForegroundChanged, static_cast<std::intptr_t>(attr & 0x0F));
  Message(Owner, evBroadcast, cmColorBackgroundChanged,
          static_cast<std::intptr_t>((attr >> 4) & 0x0F));
}

void TMonoSelector::MovedTo(int item) {
  TRadioButtons::MovedTo(item);
  NewColor();
}

void TMonoSelector::Press(int item) {
  TRadioButtons::Press(item);
  NewColor();
}

void TMonoSelector::HandleEvent(TEvent& event) {
  TRadioButtons::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmColorSet) {
    const auto attr = static_cast<std::uint8_t>(event.message.infoLong);
    const auto* found = std::find(monoColors.begin(), monoColors.end(), attr);
    Value = found == monoColors.end() ? 0 : static_cast<std::uint32_t>(found - monoColors.begin());
    Sel = static_cast<int>(Value);
    DrawView();
  }
}
