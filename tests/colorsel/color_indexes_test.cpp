/*
 * Checks the byte section that StoreIndexes writes from the global ColorIndexes and that
 * LoadIndexes reads back into it. A section is a length byte, a group byte, a count byte and then
 * the items, so the length is the count plus 2. All tests share that one global, hence the fixture
 * clears it before and after each of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "byte_stream.h"
#include "platform/colorsel/color_indexes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class ColorIndexesTest : public ::testing::Test {
 protected:
  void SetUp() override { ColorIndexes.reset(); }
  void TearDown() override { ColorIndexes.reset(); }

  static void Remember(std::uint8_t group, Bytes items) {
    ColorIndexes = std::make_unique<TColorIndex>();
    ColorIndexes->GroupIndex = group;
    ColorIndexes->ColorIndex = std::move(items);
  }
};

TEST_F(ColorIndexesTest, NothingRememberedIsOneZeroByte) {
  ByteStream s;
  StoreIndexes(s);
  EXPECT_EQ(s.Bytes(), Bytes{0});
}

TEST_F(ColorIndexesTest, StoredFormAndRoundTrip) {
  Remember(3, {1, 0, 5, 2, 7, 4});
  ByteStream s;
  StoreIndexes(s);
  // Six items give a length of 6 + 2 = 8; the length byte does not count itself, so nine bytes are
  // written.
  EXPECT_EQ(s.Bytes(), (Bytes{8, 3, 6, 1, 0, 5, 2, 7, 4}));

  ColorIndexes.reset();
  s.Seek(0);
  LoadIndexes(s);
  ASSERT_NE(ColorIndexes, nullptr);
  EXPECT_EQ(ColorIndexes->GroupIndex, 3);
  EXPECT_EQ(ColorIndexes->ColorIndex, (Bytes{1, 0, 5, 2, 7, 4}));
  EXPECT_TRUE(s.Ok());
}

TEST_F(ColorIndexesTest, ZeroLengthKeepsTheSelection) {
  Remember(1, {4, 9});
  ByteStream s(Bytes{0, 0x55});
  LoadIndexes(s);
  ASSERT_NE(ColorIndexes, nullptr);
  EXPECT_EQ(ColorIndexes->ColorIndex, (Bytes{4, 9}));
  EXPECT_EQ(s.ReadU8(), 0x55);
}

TEST_F(ColorIndexesTest, BadSectionsChangeNothingAndAreSkipped) {
  const struct {
    const char* what;
    Bytes section;
  } cases[] = {
      {"length one less than count + 2", {7, 0, 6, 1, 1, 1, 1, 1}},
      {"length one more than count + 2", {9, 0, 6, 1, 1, 1, 1, 1, 1, 1}},
      {"length too short for a header", {1, 5}},
      {"count 0 with a longer length", {3, 0, 0, 9}},
  };
  for (const auto& c : cases) {
    Remember(2, {3, 3, 3});
    Bytes bytes = c.section;
    bytes.push_back(0xAB);  // whatever follows the section
    ByteStream s(bytes);
    LoadIndexes(s);
    ASSERT_NE(ColorIndexes, nullptr) << c.what;
    EXPECT_EQ(ColorIndexes->GroupIndex, 2) << c.what;
    EXPECT_EQ(ColorIndexes->ColorIndex, (Bytes{3, 3, 3})) << c.what;
    // Reading 0xAB next shows that a refused section is still passed over by its stated length, 7
    // bytes in the first case.
    EXPECT_EQ(s.ReadU8(), 0xAB) << c.what;
    EXPECT_TRUE(s.Ok()) << c.what;
  }
}

TEST_F(ColorIndexesTest, SectionCutShortByTheEndOfTheStreamIsRefused) {
  Remember(0, {1, 2});
  // The length promises 8 bytes but only 4 follow, so here the stream itself fails.
  ByteStream s(Bytes{8, 3, 6, 1, 0});
  LoadIndexes(s);
  EXPECT_FALSE(s.Ok());
  ASSERT_NE(ColorIndexes, nullptr);
  EXPECT_EQ(ColorIndexes->ColorIndex, (Bytes{1, 2}));
}

TEST_F(ColorIndexesTest, AnEmptyGroupListRoundTrips) {
  Remember(0, {});
  ByteStream s;
  StoreIndexes(s);
  // An empty list still has its header, which keeps it distinct from the single zero byte of no
  // selection.
  EXPECT_EQ(s.Bytes(), (Bytes{2, 0, 0}));
  ColorIndexes.reset();
  s.Seek(0);
  LoadIndexes(s);
  ASSERT_NE(ColorIndexes, nullptr);
  EXPECT_TRUE(ColorIndexes->ColorIndex.empty());
}

}  // namespace
