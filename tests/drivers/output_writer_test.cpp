// The output writer against a real terminal emulator: whatever the writer sends must leave
// the emulator's cells equal to our screen, glyphs as Unicode and colours after mapping.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/drivers/output_writer.h"
#include "runtime/cp437.h"
#include "tests/drivers/vterm_screen.h"

namespace {

// PC colour number to the ANSI one: blue and red trade places.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What VT100 line-drawing characters look like (the emulator shows them as Unicode).
char32_t DecGraphic(char c) {
  switch (c) {
    case 'q': return 0x2500; case 'x': return 0x2502; case 'l': return 0x250C;
    case 'k': return 0x2510; case 'm': return 0x2514; case 'j': return 0x2518;
    case 't': return 0x251C; case 'u': return 0x2524; case 'w': return 0x252C;
    case 'v': return 0x2534; case 'n': return 0x253C; case 'a': return 0x2592;
    case 'f': return 0x00B0; case 'g': return 0x00B1;
    case 'y': return 0x2A7D; case 'z': return 0x2A7E;  // the emulator's slanted forms
    case '{': return 0x03C0; case '}': return 0x00A3;
    case '~': return 0x00B7; case '`': return 0x25C6;
    default: return 0;
  }
}

constexpr const char* kXtermAcsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

TTerminalCaps Utf8Caps(int colors, bool blink) {
  TTerminalCaps c;
  c.colors = colors;
  c.canBlink = blink;
  return c;
}
TTerminalCaps AsciiCaps() {
  TTerminalCaps c;
  c.utf8 = false;
  c.acsc = kXtermAcsc;
  c.enterAcs = "\x1b(0";
  c.exitAcs = "\x1b(B";
  return c;
}
TTerminalCaps MonochromeCaps() {
  TTerminalCaps c;
  c.monochrome = true;
  c.colors = 0;
  return c;
}
TTerminalCaps ImmediateWrapCaps() {
  TTerminalCaps c;
  c.deferredWrap = false;
  return c;
}

TVtCell Expected(const TScreenCell& cell, const TTerminalCaps& caps, const TGlyphTable& glyphs) {
  TVtCell e;
  if (caps.utf8)
    e.ch = cp437::ToUnicode(cell.ch);
  else if (glyphs[cell.ch].acs)
    e.ch = DecGraphic(glyphs[cell.ch].text[0]);
  else
    e.ch = static_cast<unsigned char>(AsciiLookAlike(cell.ch));
  int fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 7;
  bool blinkBit = cell.attr & 0x80;
  if (caps.monochrome) {
    e.reverse = bg > (fg & 7);
    e.bold = (fg & 8) && (fg & 7);
    e.underline = (cell.attr & 0x77) == 0x01;
    e.blink = blinkBit && caps.canBlink;
    return e;
  }
  bool sixteen = caps.colors >= 16;
  e.fg = kAnsiOfPc[fg & 7] + ((fg & 8) && sixteen ? 8 : 0);
  e.bold = (fg & 8) && !sixteen;
  e.bg = kAnsiOfPc[bg] + (blinkBit && !caps.canBlink && sixteen ? 8 : 0);
  e.blink = blinkBit && caps.canBlink;
  return e;
}

std::string Show(const TVtCell& c) {
  std::ostringstream m;
  m << "U+" << std::hex << int(c.ch) << std::dec << " fg " << c.fg << " bg " << c.bg
    << (c.bold ? " bold" : "") << (c.blink ? " blink" : "") << (c.reverse ? " reverse" : "")
    << (c.underline ? " underline" : "");
  return m.str();
}

::testing::AssertionResult SameScreen(const TVtermScreen& vt, const TScreenBuffer& screen,
                                      const TTerminalCaps& caps, const TGlyphTable& glyphs) {
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) {
      TVtCell got = vt.Cell(x, y);
      TVtCell want = Expected(screen.At(x, y), caps, glyphs);
      if (got.ch != want.ch || got.fg != want.fg || got.bg != want.bg || got.bold != want.bold ||
          got.blink != want.blink || got.reverse != want.reverse || got.underline != want.underline) {
        std::ostringstream m;
        m << "cell (" << x << "," << y << ") byte " << int(screen.At(x, y).ch) << " attr 0x"
          << std::hex << int(screen.At(x, y).attr) << ": got " << Show(got) << "; want "
          << Show(want);
        return ::testing::AssertionFailure() << m.str();
      }
    }
  return ::testing::AssertionSuccess();
}

// Random edits of the kinds views make: single cells, runs of text in one attribute,
// filled rectangles.
void RandomEdit(TScreenBuffer& s, std::mt19937& rng) {
  auto pick = [&rng](int n) { return n > 0 ? static_cast<int>(rng() % n) : 0; };
  int kind = pick(3);
  auto ch = static_cast<std::uint8_t>(pick(256));
  auto attr = static_cast<std::uint8_t>(pick(256));
  int x = pick(s.Width()), y = pick(s.Height());
  if (kind == 0) {
    s.At(x, y) = {ch, attr};
  } else if (kind == 1) {
    int len = 1 + pick(s.Width() - x);
    for (int i = 0; i < len; ++i) s.At(x + i, y) = {static_cast<std::uint8_t>(pick(256)), attr};
  } else {
    int w = 1 + pick(s.Width() - x), h = 1 + pick(s.Height() - y);
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) s.At(c, r) = {ch, attr};
  }
}

// The CSI sequences of s (ESC [ parameters intermediates final), one string each.
std::vector<std::string> CsiSequences(const std::string& s, std::string* rest = nullptr) {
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
std::string WithoutCsi(const std::string& s) {
  std::string rest;
  CsiSequences(s, &rest);
  return rest;
}
int CountSgr(const std::string& s) {
  int n = 0;
  for (const std::string& seq : CsiSequences(s)) n += seq.back() == 'm';
  return n;
}

struct WriterCase {
  const char* name;
  TTerminalCaps caps;
  int width;
  int height;
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class WriterAgainstEmulator : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WriterAgainstEmulator, RandomUpdatesLeaveTheEmulatorEqualToOurScreen) {
  const WriterCase& c = GetParam();
  TOutputWriter writer(c.caps);
  TGlyphTable glyphs(c.caps);
  TVtermScreen vt(c.width, c.height, c.caps.utf8);
  TScreenBuffer screen(c.width, c.height);
  std::mt19937 rng(1234);
  for (int round = 0; round < 150; ++round) {
    int edits = static_cast<int>(rng() % 6);
    for (int i = 0; i < edits; ++i) RandomEdit(screen, rng);
    if (round % 37 == 36) writer.Invalidate();
    TPoint cursor{static_cast<int>(rng() % c.width), static_cast<int>(rng() % c.height)};
    bool visible = rng() % 3 != 0;
    vt.Feed(writer.Update(screen, cursor, visible, rng() % 2));
    ASSERT_TRUE(SameScreen(vt, screen, c.caps, glyphs)) << "round " << round;
    ASSERT_EQ(vt.CursorVisible(), visible) << "round " << round;
    if (visible) {
      ASSERT_EQ(vt.CursorX(), cursor.x) << "round " << round;
      ASSERT_EQ(vt.CursorY(), cursor.y) << "round " << round;
    }
    ASSERT_EQ(vt.ScrolledLines(), 0) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, WriterAgainstEmulator,
    ::testing::Values(WriterCase{"Utf8Colors16Blink", Utf8Caps(256, true), 80, 25},
                      WriterCase{"Utf8Colors16NoBlink", Utf8Caps(16, false), 80, 25},
                      WriterCase{"Utf8Colors8", Utf8Caps(8, false), 80, 25},
                      WriterCase{"AsciiLineDrawing", AsciiCaps(), 80, 25},
                      WriterCase{"Monochrome", MonochromeCaps(), 80, 25},
                      WriterCase{"ImmediateWrap", ImmediateWrapCaps(), 40, 10},
                      WriterCase{"Narrow", Utf8Caps(16, true), 3, 2},
                      WriterCase{"ImmediateWrapNarrow", ImmediateWrapCaps(), 2, 2},
                      WriterCase{"OneCell", Utf8Caps(16, true), 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputWriterTest, AllBytesShowAsTheirGlyphs) {
  TTerminalCaps caps = Utf8Caps(16, true);
  TOutputWriter writer(caps);
  TVtermScreen vt(32, 8, true);
  TScreenBuffer screen(32, 8);
  for (int b = 0; b < 256; ++b) screen.At(b % 32, b / 32) = {static_cast<std::uint8_t>(b), 0x1F};
  std::string bytes = writer.Update(screen, {0, 0}, false, false);
  vt.Feed(bytes);
  EXPECT_TRUE(SameScreen(vt, screen, caps, TGlyphTable(caps)));
  // Outside escape sequences nothing but glyphs and line moves.
  for (char ch : WithoutCsi(bytes)) {
    auto u = static_cast<unsigned char>(ch);
    EXPECT_TRUE(u >= 0x20 || u == '\r' || u == '\n') << "control byte " << int(u);
  }
}

TEST(OutputWriterTest, OnlyChangedCellsGoOutWithFewBytes) {
  TOutputWriter writer(Utf8Caps(16, true));
  TScreenBuffer screen(80, 25);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) screen.At(x, y) = {0xB1, 0x17};
  writer.Update(screen, {0, 0}, false, false);
  EXPECT_EQ(writer.Update(screen, {0, 0}, false, false), "") << "nothing changed";
  screen.At(40, 12) = {'A', 0x17};
  std::string one = writer.Update(screen, {0, 0}, false, false);
  EXPECT_LT(one.size(), 20u);
  EXPECT_NE(one.find('A'), std::string::npos);
  screen.At(41, 12) = {'B', 0x4F};
  std::string other = writer.Update(screen, {0, 0}, false, false);
  EXPECT_NE(other.find("\x1b["), std::string::npos);
  EXPECT_LT(other.size(), 30u);
}

TEST(OutputWriterTest, SgrOnlyWhenTheAttributeChanges) {
  TOutputWriter writer(Utf8Caps(16, true));
  TScreenBuffer screen(80, 3);
  writer.Update(screen, {0, 0}, false, false);
  const std::string text = "Hello, world: one attribute for the whole row of text";
  for (std::size_t i = 0; i < text.size(); ++i)
    screen.At(static_cast<int>(i), 1) = {static_cast<std::uint8_t>(text[i]), 0x1E};
  screen.At(5, 2) = {'x', 0x1E};
  screen.At(6, 2) = {'y', 0x70};
  std::string out = writer.Update(screen, {0, 0}, false, false);
  EXPECT_EQ(CountSgr(out), 2) << "one for 0x1E, one for 0x70";
}

TEST(OutputWriterTest, ResizeRepaintsEverything) {
  TTerminalCaps caps = Utf8Caps(16, true);
  TOutputWriter writer(caps);
  TScreenBuffer screen(20, 5);
  screen.At(19, 4) = {'Z', 0x2E};
  TVtermScreen small(20, 5, true);
  small.Feed(writer.Update(screen, {0, 0}, true, false));
  EXPECT_TRUE(SameScreen(small, screen, caps, TGlyphTable(caps)));
  screen.Resize(30, 8);
  screen.At(29, 7) = {'Q', 0x5A};
  TVtermScreen big(30, 8, true);
  big.Feed("garbage that the repaint must clear away");
  big.Feed(writer.Update(screen, {2, 2}, true, true));
  EXPECT_TRUE(SameScreen(big, screen, caps, TGlyphTable(caps)));
}

}  // namespace
