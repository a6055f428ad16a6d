/*
 * Checks the picture encoder against the decoder and the reader of the text art format. Random
 * pictures are encoded, decoded into a screen filled with a marker byte and compared cell by cell,
 * which also shows which cells were never written. One small picture is compared with its exact
 * byte sequence, to pin down the use of runs and colour changes. The reader's tests go from source
 * text to composed frames, or to the error message with its line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "intro/crunch_codes.h"
#include "intro/crunched_image.h"
#include "runtime/text_screen.h"
#include "tools/crunch/art_file.h"
#include "tools/crunch/crunch_encoder.h"

namespace {

using crunch::ArtCell;
using crunch::ArtPicture;

// The fill of 0xEE stands for "not written". The decoder takes a 16-bit length, so the encoded
// picture has to stay below 65536 bytes.
runtime::TextCells Decode(const std::vector<std::uint8_t>& bytes) {
  runtime::TextCells cells;
  cells.fill(0xEE);
  intro::DrawCrunchedImage(bytes.data(), cells, static_cast<std::uint16_t>(bytes.size()));
  return cells;
}

// Every drawn cell comes out as drawn; undrawn blanks as the cleared screen's blank;
// nothing is written past a row's last drawn cell or on row 25.
void ExpectDecodesTo(const ArtPicture& picture, const runtime::TextCells& cells) {
  // The loop covers all 25 screen rows though a picture has fewer. The bound on r in the inner
  // loop is tested before picture[r] is read, so the last row gets extent 0 and must be wholly
  // unwritten.
  for (int r = 0; r < 25; ++r) {
    int extent = 0;
    for (int c = 0; c < 80 && r < crunch::kArtRows; ++c) {
      if (picture[r][c].attr >= 0) extent = c + 1;
    }
    for (int c = 0; c < 80; ++c) {
      const std::uint8_t ch = cells[r * 160 + 2 * c], attr = cells[r * 160 + 2 * c + 1];
      if (c >= extent) {
        ASSERT_EQ(ch, 0xEE) << "row " << r << " column " << c;
        ASSERT_EQ(attr, 0xEE) << "row " << r << " column " << c;
        continue;
      }
      const ArtCell& want = picture[r][c];
      ASSERT_EQ(ch, want.ch) << "row " << r << " column " << c;
      if (want.attr >= 0) {
        ASSERT_EQ(attr, want.attr) << "row " << r << " column " << c;
      } else {
        // An undrawn blank left of the last drawn cell has to be written to get past it, and it
        // takes the cleared screen's 0x07 and not the colour in force.
        ASSERT_EQ(attr, 0x07) << "row " << r << " column " << c;
      }
    }
  }
}

TEST(CrunchPicture, DecodesBackToThePicture) {
  // A fixed seed and wrapping unsigned arithmetic give the same 200 pictures on each run, so a
  // failure can be repeated.
  std::uint32_t x = 12345;
  auto next = [&x] { return x = x * 1664525u + 1013904223u; };
  // Repeated entries make blanks and 'A' more frequent. The values 3, 24 and 26 are also codes of
  // the format, so as characters they have to be encoded as run arguments.
  const std::uint8_t glyphs[] = {' ', ' ', ' ', 'A', 'A', 0xDB, 3, 24, 26, 0xFF};
  const int attrs[] = {-1, 0x00, 0x0F, 0x4C, 0x8E, 0xF1};
  for (int trial = 0; trial < 200; ++trial) {
    ArtPicture picture{};
    for (auto& row : picture) {
      const int extent = static_cast<int>(next() % 81);
      for (int c = 0; c < extent; ++c) {
        // Runs of equal cells as well as single ones.
        if (c > 0 && next() % 3 == 0) {
          row[c] = row[c - 1];
          continue;
        }
        row[c].ch = glyphs[next() % std::size(glyphs)];
        row[c].attr = attrs[next() % std::size(attrs)];
        // Only a blank may be without a colour; ReadArt refuses such a character too.
        if (row[c].ch != ' ' && row[c].attr < 0) row[c].attr = 0x07;
      }
    }
    const std::vector<std::uint8_t> bytes = crunch::CrunchPicture(picture);
    // 24 rows need 23 new-row codes. The count may be higher because it also finds bytes of that
    // value among run arguments.
    ASSERT_EQ(std::count(bytes.begin(), bytes.end(), intro::kNewRow) >= 23, true);
    ExpectDecodesTo(picture, Decode(bytes));
  }
}

TEST(CrunchPicture, UsesRunsAndChangesColoursOnlyWhenNeeded) {
  ArtPicture picture{};
  for (int c = 0; c < 80; ++c) picture[0][c] = ArtCell{' ', 0x44};
  picture[1][0] = ArtCell{'x', 0x44};
  picture[1][1] = ArtCell{5, 0x44};
  picture[2][79] = ArtCell{'y', 0x44};
  const std::vector<std::uint8_t> bytes = crunch::CrunchPicture(picture);
  // Code 4 sets the foreground and 20 the background (16 + 4), giving 0x44. A run's argument is
  // its length less one, so 25, 79 is 80 blanks. The 21 codes at the end bring the new rows to 23,
  // though the last rows are empty.
  const std::vector<std::uint8_t> expected = {
      4,  20,  25, 79,                   // one colour change, 80 blanks as one run
      24, 'x', 26, 0,  5,                // a control character as a run of one
      24, 7,   16, 25, 78, 4,  20, 'y',  // undrawn blanks as cleared, not in the red in force
      24, 24,  24, 24, 24, 24, 24, 24,  24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
  EXPECT_EQ(bytes, expected);
}

std::optional<crunch::ArtFile> Read(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return crunch::ReadArt(in, error);
}

TEST(ReadArt, ComposesOneFramePerDropColumn) {
  std::string error;
  const auto art = Read(
      "# comment\n"
      "colour a 0F\n"
      "colour b 4C\n"
      "picture\n"
      "  Hi \xE2\x96\x88\n"
      "end\n"
      "colours\n"
      "  aa b\n"
      "end\n"
      "drops 3\n"
      "\n"
      " \xC2\xB7\n"
      "end\n"
      "drop-colours\n"
      "\n"
      " b\n"
      "end\n",
      error);
  ASSERT_TRUE(art) << error;
  // A column of the drops section is a frame and a row is a screen row. The dot in column 2, row 2
  // thus shows in the second frame only, at row 2 of screen column 3, the column named by "drops
  // 3".
  const std::vector<ArtPicture> frames = crunch::ComposeFrames(*art);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0][0][2].ch, 'H');
  EXPECT_EQ(frames[0][0][2].attr, 0x0F);
  EXPECT_EQ(frames[0][0][5].ch, 0xDB);
  EXPECT_EQ(frames[0][0][5].attr, 0x4C);
  EXPECT_EQ(frames[0][0][4].attr, -1);
  EXPECT_EQ(frames[0][1][2].attr, -1);
  EXPECT_EQ(frames[1][1][2].ch, 0xFA);
  EXPECT_EQ(frames[1][1][2].attr, 0x4C);
}

TEST(ReadArt, ReportsTheLineOfAFault) {
  const std::string head = "colour a 0F\ndrops 5\nend\n";
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {head + "picture\nab\nend\ncolours\nax\nend\n", "line 8: unknown colour letter 'x'"},
      {head + "picture\nab\nend\ncolours\na\nend\n",
       "line 8: column 2 has a character but no colour"},
      {head + "picture\n" + std::string(81, 'a') + "\nend\n", "line 5: wider than 80 columns"},
      {head + "picture\n\xE2\x82\xAC\nend\n",
       "line 5: a character that code page 437 has no glyph for"},
      {head + "picture\n\xE2\x96\nend\n", "line 5: not UTF-8"},
      {head + "picture\n" + std::string(25, '\n') + "end\n", "line 29: more than 24 rows"},
      {head + "picture\nab\n", "line 5: section without end"},
      {head + "frames 7\n", "line 4: unknown keyword 'frames'"},
      {"colour a 0F\n", "line 1: no drops section"},
      {"drops 81\nend\n", "line 1: drops needs a column from 1 to 80"},
      {"colour a zz\n", "line 1: colour needs a letter and two hex digits"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Read(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
