// Screen cells holding characters: UTF-8 text drawn into a row by clusters and widths, and
// wide characters kept whole by every write.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/core/cluster_table.h"
#include "platform/core/draw_buffer.h"

namespace {

// The cells as the terminal shows them: each cell's UTF-8, a right half as '|' so that the
// layout shows.
std::string Shown(const TDrawBuffer& b, int from, int count) {
  std::string s;
  for (int i = from; i < from + count; ++i)
    s += b[i].IsWideTail() ? std::string("|") : std::string(TCellUtf8(b[i]).Text());
  return s;
}

TDrawBuffer Filled(char c) {
  TDrawBuffer b;
  b.MoveChar(0, static_cast<std::uint8_t>(c), 0x07, maxViewWidth);
  return b;
}

TEST(ScreenCell, CodePage437BytesBecomeTheirGlyphsAndReadBack) {
  TScreenCell line(0xC4, 0x1F);
  EXPECT_EQ(line.CodePoint(), U'\u2500');
  EXPECT_EQ(line.Cp437(), 0xC4);
  EXPECT_EQ(TCellUtf8(line).Text(), "\u2500");
  EXPECT_EQ(TScreenCell(0x01, 0x07).CodePoint(), U'\u263A');
  EXPECT_EQ(TScreenCell(0x00, 0x07).CodePoint(), U' ');  // byte 0 shows as a blank
  EXPECT_EQ(TScreenCell::OfGlyph(U'\u4E2D' | TScreenCell::kWide, 0x07).Cp437(), '?');
}

// A buffer reads as blanks in light grey wherever it is first touched, far from where
// anything was written before, by calls that keep what a cell holds too.
TEST(DrawBuffer, EveryCellStartsAsABlankWhereverItIsFirstReached) {
  struct Case {
    const char* what;
    void (*draw)(TDrawBuffer&);
    int at;
    int cells;
    std::string shown;  // '|' for the right half of a wide character
    std::uint8_t attr;
  } cases[] = {
      {"attributes only", [](TDrawBuffer& b) { b.MoveChar(5, 0, 0x1E, 3); }, 5, 3, "   ", 0x1E},
      {"characters only", [](TDrawBuffer& b) { b.MoveStr(700, "ab", 0); }, 700, 2, "ab", 0x07},
      {"one attribute at the end", [](TDrawBuffer& b) { b.PutAttribute(maxViewWidth - 1, 0x4F); },
       maxViewWidth - 1, 1, " ", 0x4F},
      {"utf-8 keeping attributes", [](TDrawBuffer& b) { b.MoveUtf8(300, "中", 0); }, 300, 2, "中|",
       0x07},
      {"cells read first", [](TDrawBuffer& b) { b.Cells(3); }, 0, 0, "", 0x07},
      {"nothing", [](TDrawBuffer&) {}, 0, 0, "", 0x07},
  };
  for (const Case& c : cases) {
    TDrawBuffer b;
    c.draw(b);
    const int n = c.cells;
    EXPECT_EQ(Shown(b, c.at, n), c.shown) << c.what;
    const TScreenCell* all = std::as_const(b).Data();
    for (int i = 0; i < maxViewWidth; ++i) {
      bool drawn = i >= c.at && i < c.at + n;
      EXPECT_EQ(all[i].attr, drawn ? c.attr : 0x07) << c.what << " " << i;
      if (!drawn) {
        EXPECT_EQ(all[i], TScreenCell(' ', 0x07)) << c.what << " " << i;
      }
    }
  }
}

TEST(DrawBuffer, Utf8TextTakesOneCellPerColumnOfEachCluster) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;  // '|' for the right half of a wide character
    int columns;
  } cases[] = {
      {"ascii", "abc", "abc", 3},
      {"typography", "It\u2019s \u2014 \u20ac", "It\u2019s \u2014 \u20ac", 8},
      {"combining", "Cafe\u0301", "Cafe\u0301", 4},
      {"cjk", "中文x", "中|文|x", 5},
      {"emoji", "😀!", "😀|!", 3},
      {"flag", "🇩🇪", "🇩🇪|", 2},
      {"zwj", "👨\u200D👩", "👨|", 2},
      {"control", "a\tb", "a\u25CBb", 3},
  };
  for (const Case& c : cases) {
    TDrawBuffer b = Filled('.');
    EXPECT_EQ(b.MoveUtf8(2, c.text, 0x1E), c.columns) << c.what;
    EXPECT_EQ(Shown(b, 0, c.columns + 4), ".." + c.shown + "..") << c.what;
    for (int i = 2; i < 2 + c.columns; ++i) EXPECT_EQ(b[i].attr, 0x1E) << c.what << " " << i;
    EXPECT_EQ(b[1].attr, 0x07);
  }
}

TEST(DrawBuffer, Utf8TextKeepsTheAttributesWhenAskedTo) {
  TDrawBuffer b;
  b.MoveChar(0, 0, 0x4F, 10);
  b.MoveChar(1, 0, 0x1E, 1);
  b.MoveUtf8(0, "中a", 0);
  EXPECT_EQ(Shown(b, 0, 3), "中|a");
  EXPECT_EQ(b[0].attr, 0x4F);
  EXPECT_EQ(b[1].attr, 0x4F) << "both halves in the left one's";
  EXPECT_EQ(b[2].attr, 0x4F);
}

TEST(DrawBuffer, AWideClusterCutByEitherEdgeShowsAsBlank) {
  // Text columns: a 0, 中 1-2, b 3, 文 4-5, c 6.
  const std::string text = "a中b文c";
  // clang-format off
  struct Case {
    int indent, skip, limit;
    std::string shown;  // cells 0..7
  } cases[] = {
      {0, 0, 8, "a中|b文|c."},
      {0, 2, 8, " b文|c..."},   // 中's right half at the left edge
      {0, 1, 8, "中|b文|c.."},  // scrolled exactly to 中
      {0, 0, 5, "a中|b ..."},   // 文 cut by the limit
      {2, 0, 6, "..a中|b.."},   // limit right after b
      {2, 0, 5, "..a中|..."},   // limit right after 中
      {-2, 0, 8, " b文|c..."},  // the same cut from a negative indent
  };
  // clang-format on
  for (const Case& c : cases) {
    TDrawBuffer b = Filled('.');
    b.MoveUtf8From(c.indent, text, c.skip, 0x07, c.limit);
    EXPECT_EQ(Shown(b, 0, 8), c.shown) << c.indent << " " << c.skip << " " << c.limit;
  }
}

TEST(DrawBuffer, DrawingOverHalfAWideCharacterBlanksTheOtherHalf) {
  auto withWide = [] {
    TDrawBuffer b = Filled('.');
    b.MoveUtf8(2, "中文", 0x07);  // cells 2-3 and 4-5
    return b;
  };
  struct Case {
    const char* what;
    void (*draw)(TDrawBuffer&);
    std::string shown;  // cells 0..7
  } cases[] = {
      {"PutChar on a left half", [](TDrawBuffer& b) { b.PutChar(2, 'x'); }, "..x 文|.."},
      {"PutChar on a right half", [](TDrawBuffer& b) { b.PutChar(3, 'x'); }, ".. x文|.."},
      {"MoveStr across both", [](TDrawBuffer& b) { b.MoveStr(3, "xy", 0); }, ".. xy .."},
      {"MoveChar over a right half", [](TDrawBuffer& b) { b.MoveChar(5, '-', 0, 2); }, "..中| --."},
      {"MoveBuf over a left half",
       [](TDrawBuffer& b) {
         const std::uint8_t bytes[] = {'<', '<', '<'};
         b.MoveBuf(0, bytes, 0, 3);
       },
       "<<< 文|.."},
      {"MoveUtf8 over a right half", [](TDrawBuffer& b) { b.MoveUtf8(3, "é", 0x07); }, ".. é文|.."},
      {"attributes alone keep both", [](TDrawBuffer& b) { b.MoveChar(3, 0, 0x70, 1); },
       "..中|文|.."},
  };
  for (const Case& c : cases) {
    TDrawBuffer b = withWide();
    c.draw(b);
    EXPECT_EQ(Shown(b, 0, 8), c.shown) << c.what;
  }
}

TEST(DrawBuffer, CopiedCellsNeverStartOrEndInsideAWideCharacter) {
  TDrawBuffer source;
  source.MoveUtf8(0, "中文字", 0x07);
  TDrawBuffer b = Filled('.');
  b.MoveCells(1, source.Data() + 1, 4);  // 中's right half, 文, 字's left half
  EXPECT_EQ(Shown(b, 0, 7), ". 文| ..");
}

TEST(ClusterTable, EntersEachTextOnceAndKeepsIt) {
  auto a = cluster_table::Enter("e\u0301");
  auto b = cluster_table::Enter("🇩🇪");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(cluster_table::Enter("e\u0301"), a);
  EXPECT_EQ(cluster_table::Text(*a), "e\u0301");
  EXPECT_EQ(cluster_table::Text(cluster_table::kCapacity), "");
}

}  // namespace
