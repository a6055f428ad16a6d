#pragma once
// What the output writer's tests share: the terminal profiles, and the check that an
// emulator fed the writer's bytes shows our screen, glyphs as Unicode and colours mapped.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/drivers/glyph_table.h"
#include "platform/drivers/screen_buffer.h"
#include "platform/drivers/terminal_caps.h"
#include "runtime/cp437.h"
#include "tests/support/vterm_screen.h"

namespace writer_check {

// PC colour number to the ANSI one: blue and red trade places.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The standard VGA text-mode colours, PC order.
constexpr std::uint32_t kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The entry of the 256-colour palette (the colour cube and grey ramp, 16-255) nearest a
// colour, as the xterm palette defines them.
inline int NearestPaletteEntry(std::uint32_t rgb) {
  auto channel = [](std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
  auto entry = [](int i) {
    static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    if (i >= 232) {
      const auto g = static_cast<std::uint32_t>(8 + 10 * (i - 232));
      return g << 16 | g << 8 | g;
    }
    const int c = i - 16;
    return static_cast<std::uint32_t>(kLevels[c / 36] << 16 | kLevels[c / 6 % 6] << 8 |
                                      kLevels[c % 6]);
  };
  int best = 16;
  long bestDistance = -1;
  for (int i = 16; i < 256; ++i) {
    long d = 0;
    for (int shift : {16, 8, 0}) {
      const int diff = channel(entry(i), shift) - channel(rgb, shift);
      d += static_cast<long>(diff) * diff;
    }
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// NearestPaletteEntry of each PC colour's VGA value, worked out once: a screen comparison
// asks it for every cell, which under the sanitizers made the random writer tests minutes long.
inline int NearestPaletteEntryOfPc(int pc) {
  static const std::array<int, 16> kEntries = [] {
    std::array<int, 16> entries{};
    for (int i = 0; i < 16; ++i)
      entries[static_cast<std::size_t>(i)] = NearestPaletteEntry(kVga[i]);
    return entries;
  }();
  return kEntries[static_cast<std::size_t>(pc)];
}

// What VT100 line-drawing characters look like (the emulator shows them as Unicode).
inline char32_t DecGraphic(char c) {
  switch (c) {
    case 'q': return 0x2500;
    case 'x': return 0x2502;
    case 'l': return 0x250C;
    case 'k': return 0x2510;
    case 'm': return 0x2514;
    case 'j': return 0x2518;
    case 't': return 0x251C;
    case 'u': return 0x2524;
    case 'w': return 0x252C;
    case 'v': return 0x2534;
    case 'n': return 0x253C;
    case 'a': return 0x2592;
    case 'f': return 0x00B0;
    case 'g': return 0x00B1;
    case 'y': return 0x2A7D;
    case 'z': return 0x2A7E;  // the emulator's slanted forms
    case '{': return 0x03C0;
    case '}': return 0x00A3;
    case '~': return 0x00B7;
    case '`': return 0x25C6;
    default: return 0;
  }
}

inline TTerminalCaps Utf8Caps(int colors, bool blink) {
  TTerminalCaps c;
  c.colors = colors;
  c.canBlink = blink;
  return c;
}
inline TTerminalCaps VgaCaps(TColourForm form, bool blink) {
  TTerminalCaps c = Utf8Caps(256, blink);
  c.form = form;
  return c;
}
inline TTerminalCaps AsciiCaps() {
  TTerminalCaps c;
  c.utf8 = false;
  c.acsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  c.enterAcs = "\x1b(0";
  c.exitAcs = "\x1b(B";
  return c;
}
inline TTerminalCaps MonochromeCaps() {
  TTerminalCaps c;
  c.monochrome = true;
  c.colors = 0;
  return c;
}
inline TTerminalCaps ImmediateWrapCaps() {
  TTerminalCaps c;
  c.deferredWrap = false;
  return c;
}
// A terminal whose cursor stays in the last column as glyphs go there (the emulator is put
// in that mode with NoWrapMode).
inline TTerminalCaps NoAutoMarginCaps() {
  TTerminalCaps c;
  c.autoMargins = false;
  c.deferredWrap = false;
  return c;
}
inline std::string_view NoWrapMode(const TTerminalCaps& c) {
  return c.autoMargins ? "" : "\x1b[?7l";
}

// The editing functions a terminal has, as letters: i insert, d delete, e erase, b back
// colour erase, r repeat (ASCII), g ... and any other glyph, l insert and delete lines,
// s save and restore the cursor.
inline TTerminalCaps With(TTerminalCaps c, std::string_view editing) {
  c.insertChars = editing.find('i') != std::string_view::npos;
  c.deleteChars = editing.find('d') != std::string_view::npos;
  c.eraseChars = editing.find('e') != std::string_view::npos;
  c.backColorErase = editing.find('b') != std::string_view::npos;
  c.repeatChar = editing.find('r') != std::string_view::npos;
  c.repeatAnyGlyph = editing.find('g') != std::string_view::npos;
  c.insertLines = c.deleteLines = editing.find('l') != std::string_view::npos;
  c.saveCursor = editing.find('s') != std::string_view::npos;
  return c;
}

inline VtCell Expected(const TScreenCell& cell, const TTerminalCaps& caps,
                       const TGlyphTable& glyphs) {
  VtCell e;
  TGlyphOut g = glyphs.Of(cell);
  if (caps.utf8)
    e.ch = cell.BaseCodePoint();
  else if (cell.IsWideTail())
    e.ch = U' ';  // the left half sent "? "
  else if (g.Acs())
    e.ch = DecGraphic(g.Text()[0]);
  else
    e.ch = static_cast<unsigned char>(g.Text()[0]);
  int fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 7;
  bool blinkBit = cell.attr & 0x80;
  if (caps.monochrome) {
    e.reverse = bg > (fg & 7);
    e.bold = (fg & 8) && (fg & 7);
    e.underline = (cell.attr & 0x77) == 0x01;
    e.blink = blinkBit && caps.canBlink;
    return e;
  }
  if (caps.form != TColourForm::basic) {
    const int shownBg = blinkBit && !caps.canBlink ? bg | 8 : bg;
    e.blink = blinkBit && caps.canBlink;
    if (caps.form == TColourForm::indexed) {
      e.fg = NearestPaletteEntryOfPc(fg);
      e.bg = NearestPaletteEntryOfPc(shownBg);
    } else {
      e.fg = e.bg = -2;
      e.fgRgb = kVga[fg];
      e.bgRgb = kVga[shownBg];
    }
    // Bright white stays the terminal's own (its basic colour 15): it is white in every
    // default palette and costs the fewest bytes.
    if (fg == 15) {
      e.fg = 15;
      e.fgRgb = 0;
    }
    if (shownBg == 15) {
      e.bg = 15;
      e.bgRgb = 0;
    }
    return e;
  }
  bool sixteen = caps.colors >= 16;
  e.fg = kAnsiOfPc[fg & 7] + ((fg & 8) && sixteen ? 8 : 0);
  e.bold = (fg & 8) && !sixteen;
  e.bg = kAnsiOfPc[bg] + (blinkBit && !caps.canBlink && sixteen ? 8 : 0);
  e.blink = blinkBit && caps.canBlink;
  return e;
}

inline std::string Show(const VtCell& c) {
  std::ostringstream m;
  m << "U+" << std::hex << int(c.ch) << std::dec << " fg " << c.fg << " bg " << c.bg;
  if (c.fg == -2 || c.bg == -2)
    m << std::hex << " rgb " << c.fgRgb << " on " << c.bgRgb << std::dec;
  m << (c.bold ? " bold" : "") << (c.blink ? " blink" : "") << (c.reverse ? " reverse" : "")
    << (c.underline ? " underline" : "") << (c.erased ? " erased" : "");
  return m.str();
}

// A cell's colours as they look: reverse video of two given colours is those colours the
// other way round (the writer draws either where it saves bytes).
struct VtColours {
  int fg, bg;
  std::uint32_t fgRgb, bgRgb;
  bool reverse;
};
inline VtColours Look(const VtCell& c) {
  if (c.reverse && c.fg != -1 && c.bg != -1) return {c.bg, c.fg, c.bgRgb, c.fgRgb, false};
  return {c.fg, c.bg, c.fgRgb, c.bgRgb, c.reverse};
}

// Erased cells (by an erase, or by inserting or deleting cells or lines) count where the
// terminal erases in the current background, or where they have the default one, which
// every terminal erases in; there they match a blank of that background (its foreground,
// bold and blink do not show), elsewhere their colour is the terminal's choice and so
// always wrong.
inline ::testing::AssertionResult SameScreen(const VtScreen& vt, const TScreenBuffer& screen,
                                             const TTerminalCaps& caps, const TGlyphTable& glyphs) {
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) {
      VtCell got = vt.Cell(x, y);
      VtCell want = Expected(screen.At(x, y), caps, glyphs);
      // The emulator keeps no colours of its own in a wide character's right half; without
      // UTF-8 that half is the blank of "? ", in the colours of the left half.
      bool tail = screen.At(x, y).IsWideTail() && x > 0;
      if (caps.utf8 && tail && got.ch == 0) continue;
      if (!caps.utf8 && tail) {
        want = Expected(screen.At(x - 1, y), caps, glyphs);
        want.ch = U' ';
      }
      const VtColours is = Look(got), shouldBe = Look(want);
      bool erasedOk = caps.backColorErase || is.bg == -1;
      bool looseBlank = got.erased && erasedOk;
      if ((got.erased && !erasedOk) || got.ch != want.ch || is.bg != shouldBe.bg ||
          is.bgRgb != shouldBe.bgRgb || (!looseBlank && is.fgRgb != shouldBe.fgRgb) ||
          is.reverse != shouldBe.reverse || got.underline != want.underline ||
          (!looseBlank &&
           (is.fg != shouldBe.fg || got.bold != want.bold || got.blink != want.blink))) {
        std::ostringstream m;
        m << "cell (" << x << "," << y << ") glyph 0x" << std::hex << int(screen.At(x, y).glyph)
          << " attr 0x" << std::hex << int(screen.At(x, y).attr) << ": got " << Show(got)
          << "; want " << Show(want);
        return ::testing::AssertionFailure() << m.str();
      }
    }
  return ::testing::AssertionSuccess();
}

// The CSI sequences of s (ESC [ parameters intermediates final), one string each; the
// other bytes go to `rest`.
inline std::vector<std::string> CsiSequences(const std::string& s, std::string* rest = nullptr) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < s.size() && !(s[j] >= '@' && s[j] <= '~')) ++j;
      out.push_back(s.substr(i, j + 1 - i));
      i = j + 1;
    } else {
      if (rest) *rest += s[i];
      ++i;
    }
  }
  return out;
}

// The finals of the CSI sequences in s, each once, in order of first use.
inline std::string CsiFinals(const std::string& s) {
  std::string finals;
  for (const std::string& seq : CsiSequences(s))
    if (finals.find(seq.back()) == std::string::npos) finals += seq.back();
  return finals;
}

}  // namespace writer_check
