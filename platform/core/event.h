#pragma once
// The event record every view receives. Classes and masks keep the framework's documented
// numbers; evMouseWheel and evPaste are this framework's additions for what a terminal has.
#include <cstdint>
#include <string>

#include "platform/core/geometry.h"

// Event classes (TEvent::what).
constexpr std::uint16_t evNothing = 0x0000;
constexpr std::uint16_t evMouseDown = 0x0001;
constexpr std::uint16_t evMouseUp = 0x0002;
constexpr std::uint16_t evMouseMove = 0x0004;
constexpr std::uint16_t evMouseAuto = 0x0008;
constexpr std::uint16_t evKeyDown = 0x0010;
constexpr std::uint16_t evMouseWheel = 0x0020;  // positional, like the other mouse events
constexpr std::uint16_t evPaste = 0x0040;       // a bracketed paste; routed like keys
constexpr std::uint16_t evCommand = 0x0100;
constexpr std::uint16_t evBroadcast = 0x0200;

// Masks.
constexpr std::uint16_t evMouse =
    evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
constexpr std::uint16_t evKeyboard = evKeyDown | evPaste;
constexpr std::uint16_t evMessage = 0xFF00;
// Positional events go to the view under the mouse, focused events along the focus chain.
constexpr std::uint16_t positionalEvents = evMouse;
constexpr std::uint16_t focusedEvents = evKeyboard | evCommand;

// Mouse buttons (after MouseReverse is applied).
constexpr std::uint8_t mbLeftButton = 0x01;
constexpr std::uint8_t mbRightButton = 0x02;
constexpr std::uint8_t mbMiddleButton = 0x04;

// Wheel directions for evMouseWheel.
constexpr std::int8_t mwUp = -1;
constexpr std::int8_t mwDown = 1;

// Shift state bits of a key event.
constexpr std::uint8_t kbRightShift = 0x01;
constexpr std::uint8_t kbLeftShift = 0x02;
constexpr std::uint8_t kbShift = kbRightShift | kbLeftShift;
constexpr std::uint8_t kbCtrlShift = 0x04;
constexpr std::uint8_t kbAltShift = 0x08;

struct TMouseEventRec {
  TPoint where;              // screen coordinates
  std::uint8_t buttons = 0;  // mb* bits held (for a release: the buttons still held)
  bool doubleClick = false;  // evMouseDown only
  std::int8_t wheel = 0;     // evMouseWheel only: mwUp or mwDown
};

struct TKeyEventRec {
  std::uint16_t keyCode = 0;  // scan code high byte, character low byte
  std::uint8_t shiftState = 0;
  // The character the key types, as the terminal sent it and whatever the locale says; 0
  // for a key that types none (a function or cursor key, Enter, Tab, Backspace, Esc, or one
  // held with Ctrl or Alt). keyCode's low byte is its code page 437 byte where it has one;
  // a character without one comes with keyCode 0.
  char32_t codePoint = 0;
  std::uint8_t charCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
  std::uint8_t scanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }
};

struct TMessageEventRec {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;
  std::intptr_t infoLong = 0;  // a number sent as info (a point packs column low, row high)
};

struct TEvent {
  std::uint16_t what = evNothing;
  TMouseEventRec mouse;
  TKeyEventRec keyDown;
  TMessageEventRec message;
  std::string paste;  // evPaste: the pasted text in UTF-8

  static TEvent Key(std::uint16_t code, std::uint8_t shift = 0, char32_t codePoint = 0) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = code;
    e.keyDown.shiftState = shift;
    e.keyDown.codePoint = codePoint;
    return e;
  }
  static TEvent Command(std::uint16_t what, std::uint16_t command, void* info = nullptr) {
    TEvent e;
    e.what = what;
    e.message.command = command;
    e.message.infoPtr = info;
    return e;
  }
};
