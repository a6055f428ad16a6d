/*
 * Compares each report with the stored position and buttons and queues an event for each kind of
 * difference. A press also sets the tick from which TakeAuto repeats, so Report and TakeAuto must
 * be given the same clock.
 */
#include "platform/drivers/mouse_layer.h"

std::uint8_t ReverseButtons(std::uint8_t buttons) {
  std::uint8_t lr = buttons & (mbLeftButton | mbRightButton);
  std::uint8_t swapped = static_cast<std::uint8_t>(((lr & mbLeftButton) ? mbRightButton : 0) |
                                                   ((lr & mbRightButton) ? mbLeftButton : 0));
  return static_cast<std::uint8_t>((buttons & ~(mbLeftButton | mbRightButton)) | swapped);
}

TEvent TMouseLayer::MouseEvent(std::uint16_t what) const {
  TEvent e;
  e.what = what;
  e.mouse.where = where_;
  e.mouse.buttons = buttons_;
  return e;
}

bool TMouseLayer::IsDoubleClick(std::uint8_t buttons, std::uint32_t now,
                                std::uint16_t doubleDelay) const {
  // Unsigned subtraction keeps the distance right when the tick counter wraps between the presses.
  return havePress_ && buttons == pressButtons_ && where_ == pressWhere_ &&
         now - pressTick_ < doubleDelay;
}

void TMouseLayer::Report(TPoint where, std::uint8_t physicalButtons, std::int8_t wheel,
                         std::uint32_t now, const TMouseSettings& settings,
                         std::deque<TEvent>& out) {
  std::uint8_t buttons = physicalButtons & (mbLeftButton | mbRightButton | mbMiddleButton);
  if (settings.reverse) buttons = ReverseButtons(buttons);

  bool moved = where != where_;
  where_ = where;
  // A wheel report ends here: its position travels in the wheel event, and a button change in it
  // waits for the next report.
  if (wheel != 0) {
    TEvent e = MouseEvent(evMouseWheel);
    e.mouse.wheel = wheel < 0 ? mwUp : mwDown;
    out.push_back(e);
    return;
  }
  // Both sets are taken before buttons_ changes. Events then go out as move, up, down, each
  // carrying the state reached so far.
  std::uint8_t released = buttons_ & ~buttons;
  std::uint8_t pressed = buttons & ~buttons_;
  if (moved) out.push_back(MouseEvent(evMouseMove));
  if (released) {
    buttons_ &= ~released;
    out.push_back(MouseEvent(evMouseUp));
  }
  if (pressed) {
    buttons_ = buttons;
    TEvent e = MouseEvent(evMouseDown);
    e.mouse.doubleClick = IsDoubleClick(buttons, now, settings.doubleDelay);
    // A double click ends the pair: a third quick press starts a new one.
    havePress_ = !e.mouse.doubleClick;
    pressButtons_ = buttons;
    pressWhere_ = where_;
    pressTick_ = now;
    autoDue_ = now + settings.repeatDelay;
    out.push_back(e);
  }
}

std::optional<std::uint32_t> TMouseLayer::AutoDue() const {
  if (buttons_ == 0) return std::nullopt;
  return autoDue_;
}

bool TMouseLayer::TakeAuto(std::uint32_t now, TEvent& event) {
  // The signed difference still orders the ticks after a wrap.
  if (buttons_ == 0 || static_cast<std::int32_t>(now - autoDue_) < 0) return false;
  event = MouseEvent(evMouseAuto);
  // Counting from `now` gives one event after a late call, not a burst.
  autoDue_ = now + 1;
  return true;
}

// The position stays, so the next report is still compared with it.
void TMouseLayer::Reset() {
  buttons_ = 0;
  havePress_ = false;
}
