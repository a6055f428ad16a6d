#pragma once
// How each cell goes out: its character in UTF-8, or, on a terminal without UTF-8, ASCII,
// the terminal's line-drawing set where terminfo offers one, or a look-alike for the glyphs
// of code page 437 and '?' for any other character. No cell ever reaches the terminal as a
// control code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/screen_cell.h"
#include "platform/drivers/terminal_caps.h"

struct TGlyph {
  std::string text;
  bool acs = false;  // needs the alternate character set switched on
};

// What one cell sends; a wide character's left half sends both columns, its right half
// nothing.
class TGlyphOut {
 public:
  std::string_view Text() const { return glyph_ ? std::string_view(glyph_->text) : utf8_.Text(); }
  bool Acs() const { return glyph_ && glyph_->acs; }

 private:
  friend class TGlyphTable;
  explicit TGlyphOut(const TGlyph* glyph) : glyph_(glyph), utf8_(TScreenCell{}) {}
  explicit TGlyphOut(const TScreenCell& cell) : utf8_(cell) {}
  const TGlyph* glyph_ = nullptr;
  TCellUtf8 utf8_;
};

class TGlyphTable {
 public:
  explicit TGlyphTable(const TTerminalCaps& caps);
  TGlyphOut Of(const TScreenCell& cell) const {
    return utf8_ ? TGlyphOut(cell) : WithoutUtf8(cell);
  }
  // Every cell goes out as its own UTF-8, never in the line-drawing set.
  bool SendsUtf8() const { return utf8_; }

 private:
  TGlyphOut WithoutUtf8(const TScreenCell& cell) const;
  bool utf8_;
  std::array<TGlyph, 256> glyphs_;  // each code page 437 byte, without UTF-8
};
