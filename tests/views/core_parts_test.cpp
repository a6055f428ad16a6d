// Command sets, draw buffers and palettes.
#include <gtest/gtest.h>

#include "platform/core/command_set.h"
#include "platform/core/draw_buffer.h"
#include "platform/core/palette.h"

namespace {

std::string Chars(const TDrawBuffer& b, int from, int count) {
  std::string s;
  for (int i = from; i < from + count; ++i) s += static_cast<char>(b[i].Cp437());
  return s;
}

}  // namespace

TEST(CommandSet, OnlyCommandsUpTo255CanBeDisabled) {
  // Only 1 and 255 are put in, yet 256, 1002 and 65535 read as present too: commands above 255
  // always count as enabled.
  TCommandSet s{1, 255};
  struct Case {
    std::uint16_t command;
    bool has;
  } cases[] = {{0, false},  {1, true},    {2, false},   {255, true},
               {256, true}, {1002, true}, {65535, true}};
  for (const Case& c : cases) EXPECT_EQ(s.Has(c.command), c.has) << c.command;
  s.DisableCmd(1000);  // cannot be disabled
  EXPECT_TRUE(s.Has(1000));
  s -= 1;
  EXPECT_FALSE(s.Has(1));
  EXPECT_EQ((TCommandSet{1, 2} | TCommandSet{3}), (TCommandSet{1, 2, 3}));
  EXPECT_EQ((TCommandSet{1, 2} & TCommandSet{2, 3}), (TCommandSet{2}));
}

TEST(DrawBuffer, MoveCStrSwitchesAttributesAtTildes) {
  TDrawBuffer b;
  // The low byte, 0x70, colours plain text and the high byte, 0x4E, the text between tildes. The
  // tildes take no cells, so six characters fill four, from column 1.
  int n = b.MoveCStr(1, "~F~ile", 0x4E70);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(Chars(b, 1, 4), "File");
  EXPECT_EQ(b[1].attr, 0x4E);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(b[i].attr, 0x70) << i;
  EXPECT_EQ(CStrLen("~F~ile"), 4);
  // Twelve characters less two tildes.
  EXPECT_EQ(CStrLen("~Alt-X~ Exit"), 10);
}

TEST(DrawBuffer, ZeroCharacterOrAttributeKeepsThatHalf) {
  TDrawBuffer b;
  // Five cells of x in 0x1F form the ground, so a half that a later call leaves alone still shows
  // these values.
  b.MoveChar(0, 'x', 0x1F, 5);
  b.MoveChar(1, 0, 0x20, 2);  // colour only
  b.MoveChar(3, 'y', 0, 1);   // character only
  b.MoveStr(4, "z", 0);
  EXPECT_EQ(Chars(b, 0, 5), "xxxyz");
  EXPECT_EQ(b[1].attr, 0x20);
  EXPECT_EQ(b[3].attr, 0x1F);
  EXPECT_EQ(b[4].attr, 0x1F);
}

TEST(DrawBuffer, WritesBeyondTheBufferAreDropped) {
  TDrawBuffer b;
  // Ten cells are asked for and two fit.
  b.MoveChar(maxViewWidth - 2, '#', 0x07, 10);
  EXPECT_EQ(b[maxViewWidth - 1].Cp437(), '#');
  // The result counts the cells written, not the length of the text.
  EXPECT_EQ(b.MoveStr(maxViewWidth - 1, "abc", 0x07), 1);
  // The a and b fall on columns -2 and -1, so c lands on column 0.
  b.MoveStr(-2, "abc", 0x07);
  EXPECT_EQ(b[0].Cp437(), 'c');
  b.PutChar(maxViewWidth, 'q');  // ignored, no crash
  b.PutAttribute(-1, 0x11);
}

TEST(Palette, EntriesOutsideTheStringReadAsZero) {
  // Entries count from 1, so 0 and 4 are the nearest ones outside.
  TPalette p{8, 9, 10};
  EXPECT_EQ(p.Size(), 3);
  EXPECT_EQ(p.At(1), 8);
  EXPECT_EQ(p.At(3), 10);
  EXPECT_EQ(p.At(0), 0);
  EXPECT_EQ(p.At(4), 0);
}

TEST(Palette, WritesThroughToStorageItDoesNotOwn) {
  // The length byte comes first, then room for four entries, so entry 2 is storage[2].
  std::uint8_t storage[1 + 4] = {4, 0x10, 0x20, 0x30, 0x40};
  TPalette p(storage, 4);
  p.Set(2, 0x99);
  EXPECT_EQ(storage[2], 0x99);
  // A longer string than the storage holds is cut to the capacity.
  std::string longer = {6, 1, 2, 3, 4, 5, 6};
  // The length byte says 6; four entries are taken and the stored length becomes 4.
  EXPECT_EQ(p.Assign(longer), 4);
  EXPECT_EQ(storage[0], 4);
  EXPECT_EQ(storage[4], 4);
  // A length byte larger than the bytes that follow takes only what is there.
  EXPECT_EQ(p.Assign(std::string{3, 7}), 1);
  // The string claims three entries but holds one, so the size shrinks from 4 to 1.
  EXPECT_EQ(p.Size(), 1);
  EXPECT_EQ(storage[1], 7);
}
