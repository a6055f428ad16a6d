#pragma once
// What the keys of a terminal send, as tables: the escape sequences of xterm-compatible
// terminals, rxvt, tmux and the Linux console, and how a modifier turns a key's plain code
// into the code the framework expects (Ctrl+Left is kbCtrlLeft, Shift+F3 is kbShiftF3...).
#include <cstdint>
#include <string_view>

// Modifier bits as xterm numbers them in a sequence's parameter (the parameter minus 1).
constexpr std::uint8_t kModShift = 0x01;
constexpr std::uint8_t kModAlt = 0x02;
constexpr std::uint8_t kModCtrl = 0x04;
constexpr std::uint8_t kModMeta = 0x08;  // treated as Alt

struct TKeyPress {
  std::uint16_t keyCode = 0;  // 0: no key, unless it types a character
  std::uint8_t shiftState = 0;
  char32_t codePoint = 0;  // the character it types (see TKeyEventRec)
};

// The modifier bits of a sequence's modifier parameter (1 or absent: none).
std::uint8_t ModsOfParam(int modParam);

// A key known by its plain code (kbUp, kbF1, kbIns, kbTab, kbBack, kbEnter...) with modifiers.
TKeyPress ModifiedKey(std::uint16_t plainCode, std::uint8_t mods);

// A character typed with modifiers (as a fully modified-key report names it by code
// point, or as Alt gives it): Ctrl+letter, Alt+letter, Alt+digit and the like. Without
// Ctrl or Alt it types the character, also one the code page has no byte for.
TKeyPress ModifiedChar(char32_t codePoint, std::uint8_t mods);

// A single byte typed without Esc before it: printable ASCII and the control codes.
TKeyPress PlainByte(std::uint8_t byte);

// The key of a CSI sequence, ESC [ <params> <final>, after its parameters are split into
// the first number (0 when absent) and the modifier number (1 when absent). The intermediate
// or final may carry rxvt's modifier suffixes ($ Shift, ^ Ctrl, @ Ctrl+Shift).
TKeyPress CsiKey(int first, int modParam, char final);
// The key of ESC O <final> (application cursor and keypad mode), with an optional
// modifier parameter.
TKeyPress Ss3Key(int modParam, char final);
// The Linux console's F1..F5: ESC [ [ A..E.
TKeyPress LinuxConsoleKey(char final);
