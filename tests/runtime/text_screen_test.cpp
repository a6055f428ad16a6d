#include <gtest/gtest.h>

#include "runtime/cp437.h"
#include "runtime/text_screen.h"
#include "tests/support/vterm_screen.h"

namespace {

using runtime::TextCells;
using runtime::TextCursor;
using runtime::TextScreenPainter;

// Blue and red swap places between the two orders, so 1 maps to 4 and 4 to 1, and the mixtures
// follow: 3 to 6 and 6 to 3.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

TextCells Blank() {
  TextCells cells{};
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = ' ';
    cells[i + 1] = 0x07;
  }
  return cells;
}

// Column and row count from 0. Each cell is a character byte followed by its attribute, which
// makes a row 160 bytes.
void Put(TextCells& cells, int column, int row, std::uint8_t ch, std::uint8_t attr) {
  cells[static_cast<std::size_t>(row * 160 + 2 * column)] = ch;
  cells[static_cast<std::size_t>(row * 160 + 2 * column + 1)] = attr;
}

VtCell Expected(std::uint8_t ch, std::uint8_t attr) {
  VtCell cell;
  cell.glyph = std::string(cp437::Utf8(ch));
  // 0x07 leaves the cell at its default colours of -1, since the painter uses the terminal's own
  // colours for it. Otherwise bit 3 adds 8 to the foreground, bits 4 to 6 are the background and
  // bit 7 blinks: 0xE9 gives 12 on 3, blinking.
  if (attr != 0x07) {
    cell.fg = kAnsiOfPc[attr & 7] + (attr & 0x08);
    cell.bg = kAnsiOfPc[(attr >> 4) & 7];
    cell.blink = (attr & 0x80) != 0;
  }
  return cell;
}

// A blank shows its background alone, so its foreground is not compared, but under the
// cursor, which shows it.
void ExpectShows(const VtScreen& vt, const TextCells& cells, int columns, int rows) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const VtCell want = r < 25 && c < 80
                              ? Expected(cells[r * 160 + 2 * c], cells[r * 160 + 2 * c + 1])
                              : Expected(' ', 0x07);
      const VtCell got = vt.Cell(c, r);
      ASSERT_EQ(got.glyph, want.glyph) << "column " << c << " row " << r;
      if (want.glyph != " " || (c == vt.CursorX() && r == vt.CursorY())) {
        ASSERT_EQ(got.fg, want.fg) << "column " << c << " row " << r;
      }
      ASSERT_EQ(got.bg, want.bg) << "column " << c << " row " << r;
      ASSERT_EQ(got.blink, want.blink) << "column " << c << " row " << r;
    }
  }
}

TEST(TextScreenPainter, PcColoursBecomeAnsiColours) {
  struct Case {
    std::uint8_t attr;
    int fg, bg;
    bool blink;
  } cases[] = {
      {0x01, 4, 0, false},  {0x04, 1, 0, false},  {0x06, 3, 0, false}, {0x0C, 9, 0, false},
      {0x0F, 15, 0, false}, {0x1E, 11, 4, false}, {0x4C, 9, 1, false}, {0x44, 1, 1, false},
      {0x70, 0, 7, false},  {0x87, 7, 0, true},   {0xE9, 12, 3, true}, {0x07, -1, -1, false},
  };
  TextCells cells = Blank();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    Put(cells, i, 3, 'A' + i, cases[i].attr);
  TextScreenPainter painter;
  VtScreen vt(80, 25);
  vt.Feed(painter.Paint(cells, {}, 80, 25));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const VtCell got = vt.Cell(i, 3);
    EXPECT_EQ(got.glyph, std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(got.fg, cases[i].fg) << std::hex << int(cases[i].attr);
    EXPECT_EQ(got.bg, cases[i].bg) << std::hex << int(cases[i].attr);
    EXPECT_EQ(got.blink, cases[i].blink) << std::hex << int(cases[i].attr);
  }
}

TEST(TextScreenPainter, EveryPaintBringsTheTerminalUpToDate) {
  struct Size {
    int columns, rows;
  } sizes[] = {{80, 25}, {100, 30}, {40, 10}, {80, 24}, {1, 1}};
  for (TLineFeed feed : {TLineFeed::uncertain, TLineFeed::keepsColumn})
    for (const Size& size : sizes) {
      SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) + " feed " +
                   std::to_string(static_cast<int>(feed)));
      TextScreenPainter painter;
      painter.LineFeeds(feed);
      VtScreen vt(size.columns, size.rows);
      vt.Feed("stale text from the shell");
      TextCells cells = Blank();
      std::uint32_t x = 7;
      for (int step = 0; step < 12; ++step) {
        const int changes = step == 0 ? 3000 : 1 + step * 37;
        for (int i = 0; i < changes; ++i) {
          x = x * 1103515245u + 12345u;
          const int cell = static_cast<int>((x >> 8) % 2000);
          cells[2 * cell] = static_cast<std::uint8_t>(x >> 20);
          cells[2 * cell + 1] = static_cast<std::uint8_t>(x >> 12);
        }
        const TextCursor cursor{static_cast<int>(x % 80), static_cast<int>((x >> 7) % 25)};
        vt.Feed(painter.Paint(cells, cursor, size.columns, size.rows));
        ExpectShows(vt, cells, size.columns, size.rows);
        EXPECT_EQ(vt.CursorX(), std::min(cursor.column, size.columns - 1));
        EXPECT_EQ(vt.CursorY(), std::min(cursor.row, size.rows - 1));
      }
    }
}

TEST(TextScreenPainter, SendsOnlyWhatChanged) {
  TextScreenPainter painter;
  TextCells cells = Blank();
  ASSERT_FALSE(painter.Paint(cells, {}, 80, 25).empty());  // the first paint clears
  EXPECT_EQ(painter.Paint(cells, {}, 80, 25), "");
  Put(cells, 40, 12, 'Z', 0x07);
  const std::string one = painter.Paint(cells, {}, 80, 25);
  EXPECT_NE(one.find('Z'), std::string::npos);
  // Room for a cursor move and the character, but not for resending a row.
  EXPECT_LE(one.size(), 16u) << one;
  EXPECT_EQ(one.find("\x1b[2J"), std::string::npos);
  // Cells outside a small terminal are never sent.
  TextScreenPainter small;
  small.Paint(cells, {}, 30, 5);
  // Column 50 and row 20 both lie outside 30 by 5, so the change gives no output.
  Put(cells, 50, 20, 'Q', 0x4C);
  EXPECT_EQ(small.Paint(cells, {}, 30, 5), "");
}

// The next frame of an animation is likely drawn in the colours the last one ended in: they
// stay set, and come back to the defaults only when asked, before other output.
TEST(TextScreenPainter, ColoursStaySetBetweenFramesUntilReleased) {
  TextScreenPainter painter;
  VtScreen vt(80, 25);
  TextCells cells = Blank();
  Put(cells, 5, 3, 'A', 0x1E);
  vt.Feed(painter.Paint(cells, {}, 80, 25));
  Put(cells, 6, 3, 'B', 0x1E);
  const std::string next = painter.Paint(cells, {}, 80, 25);
  EXPECT_EQ(next.find('m'), std::string::npos) << "colours sent again: " << next;
  vt.Feed(next);
  ExpectShows(vt, cells, 80, 25);
  vt.Feed(painter.Release() + "x");  // at the cursor, home
  EXPECT_EQ(vt.Cell(0, 0).fg, -1);
  EXPECT_EQ(vt.Cell(0, 0).bg, -1);
  EXPECT_EQ(painter.Release(), "");
  // The frame after a release starts from the default colours.
  Put(cells, 7, 3, 'C', 0x1E);
  vt.Feed(painter.Paint(cells, {}, 80, 25));
  Put(cells, 0, 0, 'x', 0x07);
  ExpectShows(vt, cells, 80, 25);
}

// A blank may be written in the foreground of the cell before it, but a block cursor shows
// the foreground of its cell: once the cursor comes to it, it gets its own.
TEST(TextScreenPainter, TheBlankUnderTheCursorHasItsOwnForeground) {
  TextScreenPainter painter;
  VtScreen vt(80, 25);
  TextCells cells = Blank();
  Put(cells, 10, 5, 'A', 0x0C);
  Put(cells, 11, 5, ' ', 0x04);
  vt.Feed(painter.Paint(cells, {}, 80, 25));
  vt.Feed(painter.Paint(cells, {11, 5}, 80, 25));
  EXPECT_EQ(vt.CursorX(), 11);
  EXPECT_EQ(vt.Cell(11, 5).fg, Expected(' ', 0x04).fg);
  EXPECT_EQ(vt.Cell(11, 5).bg, Expected(' ', 0x04).bg);
  EXPECT_EQ(vt.Cell(10, 5).fg, Expected('A', 0x0C).fg);
}

TEST(TextScreenPainter, ResizeOrForgetRepaintsFromAClearScreen) {
  TextScreenPainter painter;
  TextCells cells = Blank();
  Put(cells, 0, 0, 'K', 0x0F);
  painter.Paint(cells, {}, 80, 25);
  // The first pass changes the size from 80 by 25 to 90 by 30. The second keeps that size, so only
  // Forget can cause the full repaint. Each pass has a new emulator holding junk, which an update
  // of changed cells alone would leave standing.
  for (int pass = 0; pass < 2; ++pass) {
    VtScreen vt(90, 30);
    vt.Feed("junk");
    if (pass == 0) {
      vt.Feed(painter.Paint(cells, {}, 90, 30));
    } else {
      painter.Forget();
      vt.Feed(painter.Paint(cells, {}, 90, 30));
    }
    ExpectShows(vt, cells, 90, 30);
  }
}

}  // namespace

// A terminal whose character set is not UTF-8 shows each byte of a glyph as a character of
// its own: the intro's blocks and shades came out as strings of accented letters.
TEST(TextScreenPainter, WithoutUtf8EveryCellIsOneAsciiCharacter) {
  TextCells cells = Blank();
  const std::uint8_t picture[] = {0xDC, 0xDF, 0xDB, 0xB2, 0xB1, 0xB0, 0xFA, 0xFE, 0x01, 'K', 0x82};
  for (int i = 0; i < static_cast<int>(std::size(picture)); ++i)
    Put(cells, 10 + i, 2, picture[i], 0x4C);
  TextScreenPainter painter(false);
  VtScreen vt(80, 25, false);
  std::string bytes = painter.Paint(cells, {}, 80, 25);
  // A change within a row rewrites unchanged cells rather than moving: those too.
  Put(cells, 10, 2, 'X', 0x4C);
  Put(cells, 18, 2, 'Y', 0x4C);
  bytes += painter.Paint(cells, {}, 80, 25);
  for (unsigned char b : bytes) ASSERT_LT(b, 0x80) << "a byte of a glyph went out";
  vt.Feed(bytes);
  for (int i = 0; i < static_cast<int>(std::size(picture)); ++i) {
    const std::uint8_t shown = cells[static_cast<std::size_t>(2 * 160 + 2 * (10 + i))];
    EXPECT_EQ(vt.Cell(10 + i, 2).glyph, std::string(1, cp437::AsciiLookAlike(shown))) << i;
  }
  EXPECT_EQ(vt.RowText(2).substr(10, 11), "X#####.#YKe");
}
