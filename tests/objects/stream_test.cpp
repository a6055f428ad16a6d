// The primitive operations of every stream, on the memory stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/objects/memory_stream.h"

using Bytes = std::vector<std::uint8_t>;

// The positive values are made of the bytes 1 to 7 in rising order, so any swapped pair shows at
// once. The negative ones are two's complement: -2 in 16 bits is FE FF.
TEST(StreamPrimitives, NumbersAreLittleEndian) {
  TMemoryStream s;
  s.WriteU8(0x01);
  s.WriteU16(0x0302);
  s.WriteI16(-2);
  s.WriteU32(0x07060504);
  s.WriteI32(-1);
  EXPECT_EQ(s.Bytes(), (Bytes{1, 2, 3, 0xFE, 0xFF, 4, 5, 6, 7, 0xFF, 0xFF, 0xFF, 0xFF}));
  s.Seek(0);
  EXPECT_EQ(s.ReadU8(), 0x01);
  EXPECT_EQ(s.ReadU16(), 0x0302);
  EXPECT_EQ(s.ReadI16(), -2);
  EXPECT_EQ(s.ReadU32(), 0x07060504u);
  EXPECT_EQ(s.ReadI32(), -1);
  EXPECT_TRUE(s.Ok());
}

// The length is stored in one byte, so 255 is the longest string that fits. Of 300 characters the
// first 255 are kept, 256 bytes are written in all, and the cut is not an error.
TEST(StreamPrimitives, StringsAreLengthPrefixedAndCutAt255) {
  struct Case {
    std::string written;
    std::size_t storedLength;
  };
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {std::string(255, 'x'), 255}, {std::string(300, 'y'), 255}};
  for (const Case& c : cases) {
    TMemoryStream s;
    s.WriteStr(c.written);
    ASSERT_EQ(s.Bytes().size(), 1 + c.storedLength);
    EXPECT_EQ(s.Bytes()[0], c.storedLength);
    s.Seek(0);
    EXPECT_EQ(s.ReadStr(), c.written.substr(0, c.storedLength));
    EXPECT_TRUE(s.Ok());
  }
}

TEST(StreamPrimitives, ReadPastTheEndGivesZerosAndTheStatusStays) {
  TMemoryStream s(Bytes{0x11, 0x22, 0x33});
  EXPECT_EQ(s.ReadU16(), 0x2211);
  EXPECT_EQ(s.ReadU16(), 0) << "the one byte left must not show through";
  EXPECT_EQ(s.Status, stReadError);
  // Seek does not clear the error, so going back to good data is not enough to read it again.
  s.Seek(0);
  EXPECT_EQ(s.ReadU8(), 0) << "after an error even bytes that are there read as 0";
  s.Write("z", 1);
  EXPECT_EQ(s.Bytes(), (Bytes{0x11, 0x22, 0x33})) << "writes are dropped in error";
  s.Error(stWriteError, 5);
  EXPECT_EQ(s.Status, stReadError) << "the first error is kept";
  // Reset is what ends the error state; the three bytes have stayed as they were throughout.
  s.Reset();
  s.Seek(0);
  EXPECT_EQ(s.ReadU8(), 0x11);
  EXPECT_TRUE(s.Ok());
}

TEST(StreamPrimitives, ShortStringBodyReadsAsEmptyWithReadError) {
  // The length byte promises 5 characters and 2 are there. The result is empty and not "ab", so a
  // caller cannot take a partial string for a whole one.
  TMemoryStream s(Bytes{5, 'a', 'b'});
  EXPECT_EQ(s.ReadStr(), "");
  EXPECT_EQ(s.Status, stReadError);
}

TEST(StreamPrimitives, MemoryStreamSeekGapTruncateAndNegativeSeek) {
  TMemoryStream s;
  // Seeking past the end is allowed; the write that follows fills the gap with zeros.
  s.Seek(3);
  s.WriteU8(9);
  EXPECT_EQ(s.Bytes(), (Bytes{0, 0, 0, 9}));
  s.Seek(1);
  // Truncate cuts at the position, so one of the four bytes remains.
  s.Truncate();
  EXPECT_EQ(s.GetSize(), 1);
  s.Seek(-1);
  EXPECT_EQ(s.Status, stError);
}

TEST(StreamPrimitives, MemoryStreamThatCannotGrowSetsWriteError) {
  // Four bytes written at the first position would end one byte above the maximum. The second lies
  // near the top of the 64-bit range. In both the size must stay 0, so a refused write may not
  // leave even the gap behind.
  for (std::int64_t pos : {static_cast<std::int64_t>(MaxMemoryStreamSize) - 3,
                           std::numeric_limits<std::int64_t>::max() - 8}) {
    TMemoryStream s;
    s.Seek(pos);
    s.WriteU32(1);
    EXPECT_EQ(s.Status, stWriteError);
    EXPECT_EQ(s.GetSize(), 0);
  }
}

TEST(StreamGuards, CountsAreCheckedAgainstWhatRemainsAndTheMaximum) {
  struct Case {
    const char* what;
    Bytes bytes;  // a 16-bit count, then the items
    std::size_t itemBytes;
    std::uint32_t maxCount;
    std::uint16_t expected;
    int status;
  };
  // In the short row 3 items of 2 bytes need 6 and 5 are there. The huge count equals its maximum,
  // so it is the check against the remaining bytes that refuses it. The 5 above the maximum of 4
  // has all its bytes, hence stGetError and not stReadError.
  const Case cases[] = {
      {"fits exactly", {2, 0, 7, 7, 7, 7}, 2, 100, 2, stOk},
      {"zero items", {0, 0}, 4, 100, 0, stOk},
      {"one byte short", {3, 0, 7, 7, 7, 7, 7}, 2, 100, 0, stReadError},
      {"huge count on a tiny stream", {0xFF, 0xFF, 1}, 1, 0xFFFF, 0, stReadError},
      {"above the maximum", {5, 0, 1, 1, 1, 1, 1}, 1, 4, 0, stGetError},
      {"count itself cut", {5}, 1, 100, 0, stReadError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryStream s(c.bytes);
    EXPECT_EQ(s.ReadCount16(c.itemBytes, c.maxCount), c.expected);
    EXPECT_EQ(s.Status, c.status);
  }
}

TEST(StreamGuards, NegativeThirtyTwoBitCountIsRefused) {
  // The four FF bytes are -1 as a signed number. With items of 0 bytes the check against what
  // remains cannot refuse any count, so the refusal has to come from the value itself.
  TMemoryStream s(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
  EXPECT_EQ(s.ReadCount32(0, 1000), 0u);
  EXPECT_EQ(s.Status, stGetError);
}
