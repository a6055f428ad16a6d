#pragma once
// How each code page 437 byte goes out: its glyph in UTF-8, or, on a terminal without
// UTF-8, ASCII, the terminal's line-drawing set where terminfo offers one, or a look-alike.
// No byte ever reaches the terminal as a control code.
#include <array>
#include <cstdint>
#include <string>

#include "platform/drivers/terminal_caps.h"

struct TGlyph {
  std::string text;
  bool acs = false;  // needs the alternate character set switched on
};

class TGlyphTable {
 public:
  explicit TGlyphTable(const TTerminalCaps& caps);
  const TGlyph& operator[](std::uint8_t b) const { return glyphs_[b]; }

 private:
  std::array<TGlyph, 256> glyphs_;
};
