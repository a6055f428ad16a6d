#pragma once
// Turns raw pointer reports (where the pointer is, which buttons are held) into the
// framework's mouse events: press with double-click detection, release, move, wheel, and
// the auto-repeat of a held button. Pure: time comes in as ticks of 1/18.2 s.
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/core/event.h"

struct TMouseSettings {
  std::uint16_t doubleDelay = 8;  // a second press within fewer ticks is a double click
  std::uint16_t repeatDelay = 8;  // ticks a button is held before evMouseAuto starts
  bool reverse = false;           // swap left and right
};

class TMouseLayer {
 public:
  // One report; `physicalButtons` are the buttons held after it, before reversing.
  void Report(TPoint where, std::uint8_t physicalButtons, std::int8_t wheel, std::uint32_t now,
              const TMouseSettings& settings, std::deque<TEvent>& out);

  // The tick at which the next evMouseAuto is due; empty while no button is held.
  std::optional<std::uint32_t> AutoDue() const;
  // An evMouseAuto when one is due at `now`; the next then follows one tick later.
  bool TakeAuto(std::uint32_t now, TEvent& event);

  // Forgets held buttons and the last press (the device was handed away meanwhile).
  void Reset();

  std::uint8_t Buttons() const { return buttons_; }
  TPoint Where() const { return where_; }

 private:
  TEvent MouseEvent(std::uint16_t what) const;
  bool IsDoubleClick(std::uint8_t buttons, std::uint32_t now, std::uint16_t doubleDelay) const;

  TPoint where_;
  std::uint8_t buttons_ = 0;
  std::uint32_t autoDue_ = 0;
  // The last press that did not complete a double click.
  bool havePress_ = false;
  std::uint8_t pressButtons_ = 0;
  TPoint pressWhere_;
  std::uint32_t pressTick_ = 0;
};

// Left and right swapped, middle kept.
std::uint8_t ReverseButtons(std::uint8_t buttons);
