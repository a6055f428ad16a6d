#pragma once
// One cell of the screen: a code page 437 character and a PC attribute (foreground bits 0-3,
// background 4-6, blink 7). Views draw cells; only the drivers know what a terminal makes
// of them.
#include <cstdint>

struct TScreenCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const TScreenCell&, const TScreenCell&) = default;
};

// The largest screen the program uses: as wide as a draw buffer (draw_buffer.h holds them
// equal), and as high. A terminal that reports more (65535 x 65535 happens) gets its top
// left part drawn.
constexpr int maxScreenWidth = 1024;
constexpr int maxScreenHeight = 1024;
