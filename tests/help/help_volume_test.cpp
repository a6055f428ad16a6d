// The help file layout: the 36-byte example written by the compiler and read back, the
// context lookup, files without a signature, and damaged headers and tables.
#include <gtest/gtest.h>

#include <string>

#include "help/help_volume.h"
#include "tests/help/help_test_support.h"
#include "tools/helpc/compile.h"

namespace {

class HelpVolumeTest : public HelpTypesTest {};

// One topic page for context 2 holding "Hi" and a carriage return, no cross-references.
const std::string kExampleFile(
    "FBHF"
    "\x1C\x00\x00\x00"
    "\x18\x00\x00\x00"
    "\x10\x27\x01\x00\x03\x00\x00\x48\x69\x0D\x00\x00"
    "\x11\x27\x01\x00\x01\x00\x02\x00\x0C\x00\x00\x00",
    36);

TEST_F(HelpVolumeTest, CompilerWritesTheExampleFileByteForByte) {
  const helpc::CompileResult result = helpc::CompileHelp({{"tiny.txt", ".topic Hi 2\n|Hi\n"}});
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.Bytes, kExampleFile);
}

TEST_F(HelpVolumeTest, ExampleFileReadsBack) {
  THelpVolume volume(StreamOf(kExampleFile));
  ASSERT_TRUE(volume.GetStream().Ok());
  EXPECT_FALSE(volume.IsDirty());
  EXPECT_EQ(volume.GetTablePos(), 24);
  const TContextTable& table = *volume.GetTable();
  EXPECT_EQ(table.TopicPos(2), 12);
  EXPECT_EQ(table.TopicPos(1), 12);  // the first slot whose context is greater
  EXPECT_EQ(table.TopicPos(3), 0);

  auto hi = volume.ReadTopic(2);
  hi->SetWrapWidth(46);
  EXPECT_EQ(AllLines(*hi), std::vector<std::string>{"Hi"});
  auto none = volume.ReadTopic(3);
  none->SetWrapWidth(46);
  EXPECT_EQ(AllLines(*none), (std::vector<std::string>{"", " No help available in this context."}));
  EXPECT_NE(volume.ReadTopic(2).get(), hi.get());
}

// Header, then a table at 12 with EntryCount 2 and SlotCount 3: contexts 5, 9 and a third
// slot, positions 100, 200 and 500.
const std::string kThreeSlotFile(
    "FBHF"
    "\x1C\x00\x00\x00"
    "\x0C\x00\x00\x00"
    "\x11\x27"
    "\x02\x00"
    "\x03\x00"
    "\x05\x00"
    "\x09\x00"
    "\x00\x00"
    "\x64\x00\x00\x00"
    "\xC8\x00\x00\x00"
    "\xF4\x01\x00\x00",
    36);

TEST_F(HelpVolumeTest, LookupFallsThroughToTheSlotBehindTheEntries) {
  THelpVolume volume(StreamOf(kThreeSlotFile));
  ASSERT_TRUE(volume.GetStream().Ok());
  const TContextTable& table = *volume.GetTable();
  EXPECT_EQ(table.GetEntryCount(), 2);
  EXPECT_EQ(table.GetSlotCount(), 3);
  struct {
    std::uint16_t context;
    std::int32_t pos;
  } cases[] = {{0, 100}, {5, 100}, {6, 200}, {9, 200}, {10, 500}, {0xFFFF, 500}};
  for (const auto& c : cases) EXPECT_EQ(table.TopicPos(c.context), c.pos) << c.context;
}

TEST_F(HelpVolumeTest, FileWithoutSignatureIsEmptyAndWrittenBackAsAHelpFile) {
  for (const std::string& content :
       {std::string(), std::string("FBHF"), std::string("not a help file")}) {
    std::string written;
    {
      THelpVolume volume(CapturingStreamOf(content, written));
      EXPECT_TRUE(volume.IsDirty());
      EXPECT_EQ(volume.GetTablePos(), 12);
      auto page = volume.ReadTopic(7);
      page->SetWrapWidth(46);
      EXPECT_EQ(page->FetchLine(2), " No help available in this context.");
    }
    // The header and an empty table at 12; what lay behind them stays.
    std::string expected = std::string("FBHF") + std::string("\x0A\x00\x00\x00", 4) +
                           std::string("\x0C\x00\x00\x00", 4) + std::string("\x11\x27\0\0\0\0", 6);
    if (content.size() > expected.size()) expected += content.substr(expected.size());
    EXPECT_EQ(written, expected) << "content '" << content << "'";
  }
}

TEST_F(HelpVolumeTest, UnusableTablesLeaveAnErrorStatus) {
  std::string tableIsATopic = kExampleFile;
  tableIsATopic[8] = 0x0C;  // TablePos at the topic page
  std::string tableBeyondEnd = kExampleFile;
  tableBeyondEnd[8] = 0x40;
  std::string negativeTable = kExampleFile;
  negativeTable.replace(8, 4, "\xF0\xFF\xFF\xFF", 4);
  std::string nilTable = kExampleFile;
  nilTable.replace(24, 2, "\0\0", 2);
  std::string entriesBeyondSlots = kExampleFile;
  entriesBeyondSlots[26] = 2;  // EntryCount 2, SlotCount 1
  const std::string truncatedTable = kExampleFile.substr(0, 33);
  for (const std::string& bytes : {tableIsATopic, tableBeyondEnd, negativeTable, nilTable,
                                   entriesBeyondSlots, truncatedTable}) {
    THelpVolume volume(StreamOf(bytes));
    EXPECT_FALSE(volume.GetStream().Ok());
    EXPECT_NE(volume.ReadTopic(2), nullptr);
  }
}

TEST_F(HelpVolumeTest, TopicThatIsNotAPageGivesTheBuiltInTopicAndAnError) {
  // Two contexts: 2 at the topic page, 3 at the context table itself.
  helpc::CompileResult result =
      helpc::CompileHelp({{"two.txt", ".topic A 2\n|Hi\n.topic B 3\n|Ho\n"}});
  ASSERT_TRUE(result.Ok());
  std::string bytes = result.Bytes;
  THelpVolume probe(StreamOf(bytes));
  const std::int32_t second = probe.GetTable()->TopicPos(3);
  bytes.replace(second, 2, "\x11\x27", 2);  // make topic B's type number the table's

  THelpVolume volume(StreamOf(bytes));
  ASSERT_TRUE(volume.GetStream().Ok());
  auto bad = volume.ReadTopic(3);
  bad->SetWrapWidth(46);
  EXPECT_EQ(bad->FetchLine(2), " No help available in this context.");
  EXPECT_FALSE(volume.GetStream().Ok());
  auto good = volume.ReadTopic(2);
  good->SetWrapWidth(46);
  EXPECT_EQ(good->FetchLine(1), "Hi");
  EXPECT_TRUE(volume.GetStream().Ok());
}

}  // namespace
