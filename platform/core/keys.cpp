/*
 * Translates between characters and 16-bit key codes. The Alt and Ctrl functions come in pairs,
 * one to build a code and one to read it back; a letter's code takes its high byte from the
 * scan-code table, while Alt with a digit uses a separate run of codes.
 */
#include "platform/core/keys.h"

#include <cctype>

namespace {

// US keyboard layout: the BIOS scan code of each printable ASCII character.
// clang-format off
constexpr std::uint8_t kScan[128] = {
    // 0x00..0x1F: control characters
    0, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x0E, 0x0F, 0x24, 0x25, 0x26, 0x1C, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x01, 0x2B, 0x1B, 0x07, 0x0C,
    // ' ' ! " # $ % & ' ( ) * + , - . /
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    // 0..9 : ; < = > ?
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    // @ A..O
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    // P..Z [ \ ] ^ _
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    // ` a..o
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    // p..z { | } ~ DEL
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29, 0x0E,
};
// clang-format on

}  // namespace

std::uint8_t ScanCodeOf(char c) {
  auto u = static_cast<unsigned char>(c);
  return u < 128 ? kScan[u] : 0;
}

// A byte from 128 up has scan code 0, so its key code is the byte itself; 'a' gives 0x1E61.
std::uint16_t PlainKeyCode(std::uint8_t c) {
  return static_cast<std::uint16_t>((ScanCodeOf(static_cast<char>(c)) << 8) | c);
}

std::uint16_t GetAltCode(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u == ' ' || u == 240) return kbAltSpace;
  if (u >= 128) return 0;
  if (std::isalpha(u)) return static_cast<std::uint16_t>(kScan[u] << 8);
  // Alt+1 to Alt+9 lie 0x100 apart: '3' gives 0x7800 + 0x0200 = 0x7A00.
  if (u >= '1' && u <= '9') return static_cast<std::uint16_t>(kbAlt1 + ((u - '1') << 8));
  if (u == '0') return kbAlt0;
  if (u == '-') return kbAltMinus;
  if (u == '=') return kbAltEqual;
  return 0;
}

char GetAltChar(std::uint16_t keyCode) {
  if (keyCode == kbAltSpace) return static_cast<char>(240);
  if ((keyCode & 0xFF) != 0) return 0;
  std::uint8_t scan = keyCode >> 8;
  if (scan >= (kbAlt1 >> 8) && scan <= (kbAlt9 >> 8))
    return static_cast<char>('1' + scan - (kbAlt1 >> 8));
  if (keyCode == kbAlt0) return '0';
  // Both cases of a letter share a scan code, so searching only the capitals makes the answer
  // upper case.
  for (char c = 'A'; c <= 'Z'; ++c)
    if (kScan[static_cast<unsigned char>(c)] == scan) return c;
  return 0;
}

std::uint16_t GetCtrlCode(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 128 || !std::isalpha(u)) return 0;
  // Upper case makes the distance from '@' the letter's place in the alphabet: 'c' gives 3, and
  // with scan code 0x2E the result is 0x2E03.
  u = static_cast<unsigned char>(std::toupper(u));
  return static_cast<std::uint16_t>((kScan[u] << 8) | (u - '@'));
}

// Looks at the low byte alone, so kbTab (0x0F09) gives 'I' and kbEnter (0x1C0D) gives 'M'.
char GetCtrlChar(std::uint16_t keyCode) {
  std::uint8_t low = keyCode & 0xFF;
  if (low >= 1 && low <= 26) return static_cast<char>('@' + low);
  return 0;
}
