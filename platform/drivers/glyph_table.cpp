/*
 * Works out what a cell sends on a terminal without UTF-8. The constructor fills a table of 256
 * entries, first with ASCII look-alikes and then, where the terminal names them, with line-drawing
 * characters; WithoutUtf8 only looks entries up. Its results point into that table or at static
 * entries, so none may outlive the table it came from.
 */
#include "platform/drivers/glyph_table.h"

#include <string_view>

#include "runtime/cp437.h"

namespace {

struct TAcsGlyph {
  std::uint8_t byte;
  char vt100;
};

// The VT100 line-drawing character for each byte that has one; double lines fall back to
// the single ones, the only kind the set has.
// clang-format off
constexpr TAcsGlyph kAcs[] = {
    {0xC4, 'q'}, {0xCD, 'q'}, {0xB3, 'x'}, {0xBA, 'x'},
    {0xDA, 'l'}, {0xC9, 'l'}, {0xD6, 'l'}, {0xD5, 'l'},
    {0xBF, 'k'}, {0xBB, 'k'}, {0xB7, 'k'}, {0xB8, 'k'},
    {0xC0, 'm'}, {0xC8, 'm'}, {0xD3, 'm'}, {0xD4, 'm'},
    {0xD9, 'j'}, {0xBC, 'j'}, {0xBD, 'j'}, {0xBE, 'j'},
    {0xC3, 't'}, {0xCC, 't'}, {0xC7, 't'}, {0xC6, 't'},
    {0xB4, 'u'}, {0xB9, 'u'}, {0xB6, 'u'}, {0xB5, 'u'},
    {0xC2, 'w'}, {0xCB, 'w'}, {0xD2, 'w'}, {0xD1, 'w'},
    {0xC1, 'v'}, {0xCA, 'v'}, {0xD0, 'v'}, {0xCF, 'v'},
    {0xC5, 'n'}, {0xCE, 'n'}, {0xD7, 'n'}, {0xD8, 'n'},
    {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'}, {0xDB, '0'},
    {0xF8, 'f'}, {0xF1, 'g'}, {0xF3, 'y'}, {0xF2, 'z'}, {0xE3, '{'}, {0x9C, '}'},
    {0xF9, '~'}, {0xFA, '~'}, {0x07, '~'}, {0x04, '`'},
    {0x18, '-'}, {0x1E, '-'}, {0x19, '.'}, {0x1F, '.'},
    {0x1A, '+'}, {0x10, '+'}, {0x1B, ','}, {0x11, ','},
};
// clang-format on

// The terminal's character for a VT100 line-drawing character; 0 when it has none.
char AcsFromTerminfo(const std::string& acsc, char vt100) {
  // acsc is a run of pairs, the VT100 character and then the terminal's own: in "qDxE", 'x' gives
  // 'E'. The bound i + 1 skips an odd last byte.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
    if (acsc[i] == vt100) return acsc[i + 1];
  return 0;
}

}  // namespace

TGlyphTable::TGlyphTable(const TTerminalCaps& caps) : utf8_(caps.utf8) {
  for (int b = 0; b < 256; ++b)
    glyphs_[b].text = std::string(1, cp437::AsciiLookAlike(static_cast<std::uint8_t>(b)));
  // Without both switching strings the set cannot be entered and left again, so the look-alikes
  // stay.
  if (caps.utf8 || caps.enterAcs.empty() || caps.exitAcs.empty()) return;
  for (const TAcsGlyph& g : kAcs) {
    char c = AcsFromTerminfo(caps.acsc, g.vt100);
    // The range also turns away the 0 that means no match, leaving the look-alike in place.
    if (c > 0x20 && c < 0x7F) glyphs_[g.byte] = {std::string(1, c), true};
  }
}

TGlyphOut TGlyphTable::WithoutUtf8(const TScreenCell& cell) const {
  static const TGlyph kNothing{"", false}, kUnknown{"?", false}, kUnknownWide{"? ", false};
  // The left half has already filled both columns, so the tail must add nothing or the row would
  // shift.
  if (cell.IsWideTail()) return TGlyphOut(&kNothing);
  if (cell.IsWide()) return TGlyphOut(&kUnknownWide);
  int b = cp437::FromUnicode(cell.BaseCodePoint());
  return TGlyphOut(b >= 0 ? &glyphs_[static_cast<std::size_t>(b)] : &kUnknown);
}
