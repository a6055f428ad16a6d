/*
 * Decodes the built-in intro frames and checks them against a description of the picture. A Frame
 * object clears a screen, draws one frame over it and answers questions about single cells,
 * counting columns and rows from 1. The parameterised test checks what the frames share: headline,
 * logo, coloured shape and the blank area around them. The last test follows the drop in column 55
 * from frame to frame and compares all other cells with frame 1.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "intro/crunch_codes.h"
#include "intro/crunched_image.h"
#include "intro/frames.h"
#include "runtime/text_screen.h"

namespace {

// Columns and rows counted from 1, as the picture is described.
class Frame {
 public:
  // Takes a number from 1 to kFrameCount. The screen is cleared first because the decoder leaves
  // cells it does not reach as they were.
  explicit Frame(int number) {
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
      cells_[i] = ' ';
      cells_[i + 1] = runtime::kNormalAttribute;
    }
    const intro::CrunchedImage& image =
        intro::kCrunchedFrames[static_cast<std::size_t>(number - 1)];
    intro::DrawCrunchedImage(image.data, cells_, image.length);
  }
  std::uint8_t Ch(int column, int row) const { return cells_[Index(column, row)]; }
  std::uint8_t Attr(int column, int row) const { return cells_[Index(column, row) + 1]; }
  bool Cleared(int column, int row) const {
    return Ch(column, row) == ' ' && Attr(column, row) == runtime::kNormalAttribute;
  }
  // A cell that shows something: a character, or a blank in a coloured background.
  bool Visible(int column, int row) const {
    // The mask 0x70 keeps the background bits alone: a blank with 0x44 is visible, one with 0x0F
    // is not, though that one does not count as Cleared either.
    return Ch(column, row) != ' ' || (Attr(column, row) & 0x70) != 0;
  }
  // Yields the raw screen bytes, one per column. The span has to end by column 80, as nothing
  // stops it from running into the next row.
  std::string Text(int column, int row, int length) const {
    std::string s;
    for (int c = column; c < column + length; ++c) s += static_cast<char>(Ch(c, row));
    return s;
  }
  const runtime::TextCells& Cells() const { return cells_; }

 private:
  // Byte offset of the character; the attribute is the byte after it. Column 14, row 4 gives 3 *
  // 160 + 13 * 2 = 506.
  static std::size_t Index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2);
  }
  runtime::TextCells cells_{};
};

// The number of new-row codes, stepping over the argument bytes of the run codes.
int NewRowCodes(const intro::CrunchedImage& image) {
  int count = 0;
  // Without the skips, an argument equal to 24 would count as a new row: 25, 24 is a run of 25
  // blanks. The loop's own step passes the code byte, so only the arguments are added here.
  for (int i = 0; i < image.length; ++i) {
    const std::uint8_t b = image.data[i];
    if (b == intro::kNewRow) ++count;
    if (b == intro::kSpaceRun) i += 1;
    if (b == intro::kCharacterRun) i += 2;
  }
  return count;
}

// The blank belongs here because a blank on a coloured background shows as a full block.
constexpr std::uint8_t kHalfBlocks[] = {0xDF, 0xDC, 0xDB, ' '};
constexpr std::uint8_t kDropGlyphs[] = {0xDB, 0xDF, 0xDC, 0xDD, 0xDE, 0xB0,
                                        0xB1, 0xB2, 0xFE, 0xF9, 0xFA};

class FrameArt : public ::testing::TestWithParam<int> {};

TEST_P(FrameArt, HasTheSharedPicture) {
  const Frame f(GetParam());
  EXPECT_EQ(NewRowCodes(intro::kCrunchedFrames[static_cast<std::size_t>(GetParam() - 1)]), 23);

  const std::string headline = "THiS FiLE WAS COURiERED BY:";
  EXPECT_EQ(f.Text(14, 4, static_cast<int>(headline.size())), headline);
  for (int c = 14; c < 14 + static_cast<int>(headline.size()); ++c)
    EXPECT_EQ(f.Attr(c, 4), 0x0F) << c;

  const std::set<std::uint8_t> logoGlyphs = {'_', '|', '/', '<', '=', '>'};
  for (int row = 5; row <= 13; ++row) {
    for (int c = 1; c <= 80; ++c) {
      // Column 55 is left out because the drop may cross the logo's rows there.
      if (c == 55 || !f.Visible(c, row)) continue;
      EXPECT_TRUE(c >= 11 && c <= 43) << "logo row " << row << " column " << c;
      EXPECT_EQ(logoGlyphs.count(f.Ch(c, row)), 1u) << "row " << row << " column " << c;
      EXPECT_EQ(f.Attr(c, row), 0x0F) << "row " << row << " column " << c;
    }
  }
  for (int row = 8; row <= 12; ++row) {
    EXPECT_EQ(f.Text(11, row, 4), "<===") << row;
    EXPECT_EQ(f.Text(40, row, 4), "===>") << row;
  }
  EXPECT_EQ(f.Text(11, 14, 8), std::string(8, ' '));
  EXPECT_EQ(f.Text(19, 14, 17), "KaLVoRiN COURiERS");
  EXPECT_EQ(f.Attr(19, 14), 0x0F);

  const std::set<std::uint8_t> shapeAttrs = {0x04, 0x4C, 0x44};
  std::set<std::uint8_t> attrsSeen;
  for (int row = 1; row <= 2; ++row) {
    for (int c = 1; c <= 80; ++c) {
      if (!f.Visible(c, row)) continue;
      EXPECT_TRUE(c >= 52 && c <= 60) << "shape row " << row << " column " << c;
      EXPECT_NE(std::find(std::begin(kHalfBlocks), std::end(kHalfBlocks), f.Ch(c, row)),
                std::end(kHalfBlocks));
      EXPECT_EQ(shapeAttrs.count(f.Attr(c, row)), 1u) << std::hex << int(f.Attr(c, row));
      attrsSeen.insert(f.Attr(c, row));
    }
  }
  // The check in the loop rules out other attributes; this one makes sure that each of the three
  // really occurs.
  EXPECT_EQ(attrsSeen, shapeAttrs);

  for (int row = 22; row <= 25; ++row) {
    for (int c = 1; c <= 80; ++c)
      EXPECT_TRUE(f.Cleared(c, row)) << "row " << row << " column " << c;
  }
  // Around the headline, the logo and the shape nothing is written but the drop: the rest
  // stays as the clearing left it.
  auto insidePicture = [](int c, int row) {
    // The headline has 27 characters from column 14, hence the end at 40.
    return (row == 4 && c >= 14 && c <= 40) || (row >= 5 && row <= 14 && c >= 11 && c <= 43) ||
           (row <= 2 && c >= 52 && c <= 60);
  };
  for (int row = 1; row <= 25; ++row) {
    for (int c = 1; c <= 80; ++c) {
      // Finds blanks that look empty but were written with another attribute, such as 0x0F.
      // Visible cells are passed over here, as the drop may be one of them.
      if (!insidePicture(c, row) && !f.Visible(c, row)) {
        EXPECT_TRUE(f.Cleared(c, row)) << "row " << row << " column " << c;
      }
    }
  }
}

// The end of Range is exclusive, so the 1 is added to include the last frame.
INSTANTIATE_TEST_SUITE_P(AllFrames, FrameArt, ::testing::Range(1, intro::kFrameCount + 1));

TEST(FrameArt, DropReachesFurtherEachFrame) {
  // Indexed by frame number less one; 0 means that the frame has no drop.
  const int lowestRow[intro::kFrameCount] = {0, 3, 4, 7, 12, 16, 21};
  const std::set<std::uint8_t> dropAttrs = {0x04, 0x0C, 0x4C};
  const Frame first(1);
  for (int n = 1; n <= intro::kFrameCount; ++n) {
    const Frame f(n);
    int lowest = 0;
    // Starts at row 3 because in rows 1 and 2 column 55 is part of the shape. Rows are visited
    // downwards, so the last visible one remains in lowest, and gaps in the drop are allowed.
    for (int row = 3; row <= 25; ++row) {
      if (!f.Visible(55, row)) continue;
      lowest = row;
      EXPECT_EQ(dropAttrs.count(f.Attr(55, row)), 1u) << "frame " << n << " row " << row;
      EXPECT_NE(std::find(std::begin(kDropGlyphs), std::end(kDropGlyphs), f.Ch(55, row)),
                std::end(kDropGlyphs))
          << "frame " << n << " row " << row;
    }
    EXPECT_EQ(lowest, lowestRow[n - 1]) << "frame " << n;
    // Only the drop column differs from frame 1.
    for (int row = 1; row <= 25; ++row) {
      for (int c = 1; c <= 80; ++c) {
        if (c == 55 && row >= 3) continue;
        ASSERT_EQ(f.Ch(c, row), first.Ch(c, row))
            << "frame " << n << " row " << row << " column " << c;
        ASSERT_EQ(f.Attr(c, row), first.Attr(c, row))
            << "frame " << n << " row " << row << " column " << c;
      }
    }
  }
}

}  // namespace
