/*
 * Checks rectangle arithmetic, the conversions between characters and key codes, and the mapping
 * between code page 437 bytes and Unicode. The three groups share no state, and most checks are
 * tables of inputs with expected results.
 */
#include <gtest/gtest.h>

#include "platform/core/geometry.h"
#include "platform/core/keys.h"
#include "runtime/cp437.h"

TEST(Geometry, IntersectUnionContains) {
  TRect r(0, 0, 10, 5);
  // Keeps the larger top-left and the smaller bottom-right: (5,2) and (10,5).
  r.Intersect(TRect(5, 2, 20, 20));
  EXPECT_EQ(r, TRect(5, 2, 10, 5));
  EXPECT_TRUE(r.Contains({5, 2}));
  EXPECT_FALSE(r.Contains({10, 2}));  // right edge exclusive
  r.Union(TRect(0, 0, 1, 1));
  EXPECT_EQ(r, TRect(0, 0, 10, 5));
  // Negative amounts pull every edge inwards: x becomes 5 to 5 and y 3 to 2, so no cell is left.
  r.Grow(-5, -3);
  EXPECT_TRUE(r.Empty());
}

// Containment at every edge: the top-left corner is inside, the right and bottom edges
// (b.x, b.y) are not, and an empty or inverted rectangle holds no point at all.
TEST(Geometry, ContainsAtEachEdge) {
  struct Case {
    TRect r;
    TPoint p;
    bool inside;
  } cases[] = {
      {{2, 3, 6, 5}, {2, 3}, true},     {{2, 3, 6, 5}, {5, 4}, true},
      {{2, 3, 6, 5}, {6, 4}, false},    {{2, 3, 6, 5}, {5, 5}, false},
      {{2, 3, 6, 5}, {1, 3}, false},    {{2, 3, 6, 5}, {2, 2}, false},
      {{2, 3, 6, 5}, {6, 5}, false},    {{-3, -2, 0, 0}, {-3, -2}, true},
      {{-3, -2, 0, 0}, {-1, -1}, true}, {{-3, -2, 0, 0}, {0, -1}, false},
      {{4, 4, 4, 9}, {4, 4}, false},    {{4, 4, 9, 4}, {4, 4}, false},
      {{5, 5, 2, 2}, {3, 3}, false},    {{0, 0, 1, 1}, {0, 0}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.r.Contains(c.p), c.inside) << "(" << c.r.a.x << "," << c.r.a.y << ")-(" << c.r.b.x
                                           << "," << c.r.b.y << ") at " << c.p.x << "," << c.p.y;
}

TEST(Keys, AltAndCtrlCodes) {
  struct Case {
    char c;
    std::uint16_t alt;
  } cases[] = {{'x', kbAltX},
               {'X', kbAltX},
               {'F', kbAltF},
               {'1', kbAlt1},
               {'9', kbAlt9},
               {' ', kbAltSpace},
               {static_cast<char>(240), kbAltSpace},
               {'%', 0}};
  for (auto& c : cases) EXPECT_EQ(GetAltCode(c.c), c.alt) << c.c;
  EXPECT_EQ(GetAltChar(kbAltE), 'E');
  EXPECT_EQ(GetAltChar(kbAlt3), '3');
  // The way back is not symmetric: both a space and character 240 give kbAltSpace, but it reads
  // back as 240.
  EXPECT_EQ(GetAltChar(kbAltSpace), static_cast<char>(240));
  EXPECT_EQ(GetCtrlCode('k'), kbCtrlK);
  EXPECT_EQ(GetCtrlChar(kbCtrlQ), 'Q');
  // The low byte 0x61 is the character 'a', the high byte 0x1E the key's scan code.
  EXPECT_EQ(PlainKeyCode('a'), 0x1E61);
}

TEST(Cp437, GlyphsRoundTripAndControlsAreNeverControls) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x20) continue;
    EXPECT_EQ(cp437::FromUnicode(cp437::ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
    for (unsigned char u : cp437::Utf8(static_cast<std::uint8_t>(b))) EXPECT_GE(u, 0x20u) << b;
  }
  EXPECT_EQ(cp437::Utf8(0xF0), "\u2261");
  // A real newline maps to byte 10, just as that byte's glyph does in the loop above.
  EXPECT_EQ(cp437::FromUnicode(U'\n'), '\n');
  EXPECT_EQ(cp437::FromUnicode(U'\u4E00'), -1);
}
