// History lists: order, moves, dropping when full, and the block's stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs/history_list.h"
#include "platform/objects/memory_stream.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// Index 0 is the newest entry, so expected vectors are written newest first, the reverse of the
// order in the stored block.
std::vector<std::string> List(std::uint8_t id) {
  std::vector<std::string> v;
  for (int i = 0; i < HistoryCount(id); ++i) v.push_back(HistoryStr(id, i));
  return v;
}

// The result begins with a two-byte count, low byte first, which leaves out its own two bytes. The
// records of all lists follow, each an id, a length byte and the text.
Bytes StoredBlock() {
  TMemoryStream s;
  StoreHistory(s);
  return s.Bytes();
}

}  // namespace

// The lists are reached through free functions and shared by the whole process, so each test
// brackets its work with InitHistory and DoneHistory.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { InitHistory(); }
  void TearDown() override { DoneHistory(); }
};

TEST_F(HistoryTest, NewestFirstPerIdAndRepeatsMoveToTheFront) {
  HistoryAdd(10, "find me");
  HistoryAdd(100, "A.TXT");
  HistoryAdd(10, "other");
  HistoryAdd(10, "find me");
  HistoryAdd(11, "find me");
  // An empty text is not recorded, neither in the list nor in the block.
  HistoryAdd(10, "");
  EXPECT_EQ(List(10), (std::vector<std::string>{"find me", "other"}));
  EXPECT_EQ(List(11), (std::vector<std::string>{"find me"}));
  EXPECT_EQ(List(100), (std::vector<std::string>{"A.TXT"}));
  EXPECT_EQ(HistoryCount(101), 0);
  EXPECT_EQ(HistoryStr(10, 2), "");
  EXPECT_EQ(HistoryStr(10, -1), "");
  // The count is 7 + 7 + 9 + 9 = 32: two bytes of id and length per record plus 5, 5, 7 and 7
  // characters.
  EXPECT_EQ(StoredBlock(), (Bytes{32,  0,   100, 5,   'A', '.', 'T', 'X', 'T', 10,  5,   'o',
                                  't', 'h', 'e', 'r', 10,  7,   'f', 'i', 'n', 'd', ' ', 'm',
                                  'e', 11,  7,   'f', 'i', 'n', 'd', ' ', 'm', 'e'}))
      << "oldest record first in the block";
}

TEST_F(HistoryTest, FullBlockDropsTheOldestOfAnyId) {
  // Records of 2 + 98 bytes: ten fill 1000 bytes, the eleventh needs the first one's room.
  auto text = [](int i) { return std::string(98, static_cast<char>('a' + i)); };
  for (int i = 0; i < 10; ++i) HistoryAdd(i % 2 == 0 ? 100 : 101, text(i));
  EXPECT_EQ(HistoryCount(100) + HistoryCount(101), 10);
  HistoryAdd(10, text(10));
  EXPECT_EQ(HistoryCount(100), 4) << "the oldest, of list 100, went";
  EXPECT_EQ(HistoryCount(101), 5);
  // List 100 was given texts 0, 2, 4, 6 and 8. With text 0 dropped, index 3, its oldest entry, is
  // text 2.
  EXPECT_EQ(HistoryStr(100, 3), text(2));
  EXPECT_EQ(HistoryStr(10, 0), text(10));
  EXPECT_EQ(StoredBlock().size(), 2u + 1000u);
  // The cut record takes 2 + 255 bytes, so more than one old record has to go for this single
  // addition.
  HistoryAdd(11, std::string(300, 'z'));
  EXPECT_EQ(HistoryStr(11, 0), std::string(255, 'z')) << "cut to 255";
  EXPECT_LE(StoredBlock().size(), 2u + HistorySize);
}

TEST_F(HistoryTest, StoreAndLoadRoundTrip) {
  HistoryAdd(10, "x");
  HistoryAdd(101, "C:\\TEXT");
  Bytes stored = StoredBlock();
  ClearHistory();
  EXPECT_EQ(HistoryCount(10), 0);
  TMemoryStream s(stored);
  LoadHistory(s);
  EXPECT_TRUE(s.Ok());
  EXPECT_EQ(List(10), (std::vector<std::string>{"x"}));
  EXPECT_EQ(List(101), (std::vector<std::string>{"C:\\TEXT"}));
  EXPECT_EQ(StoredBlock(), stored);
}

TEST_F(HistoryTest, DamagedStoredBlocks) {
  struct Case {
    const char* what;
    Bytes bytes;
    int status;
    std::vector<std::string> list10;  // what list 10 holds afterwards
  };
  // Counts are read low byte first, so 0x01, 0x04 means 1025. In "record runs past the count" the
  // first record uses 3 of the 5 bytes; the remaining 10, 9 announces nine characters that are not
  // there and is dropped without an error.
  const Case cases[] = {
      {"empty count", {0, 0}, stOk, {}},
      {"count above the block", {0x01, 0x04, 10, 1, 'a'}, stGetError, {}},
      {"count 0xFFFF", {0xFF, 0xFF}, stGetError, {}},
      {"bytes cut", {6, 0, 10, 1, 'a', 10}, stReadError, {}},
      {"nothing at all", {}, stReadError, {}},
      {"record runs past the count", {5, 0, 10, 1, 'a', 10, 9}, stOk, {"a"}},
      {"header cut by the count", {4, 0, 10, 1, 'a', 10}, stOk, {"a"}},
      {"zero-length record kept", {4, 0, 10, 0, 10, 1}, stOk, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives the load something to replace: "before" must be gone even when the load fails.
    HistoryAdd(10, "before");
    TMemoryStream s(c.bytes);
    LoadHistory(s);
    EXPECT_EQ(s.Status, c.status);
    EXPECT_EQ(List(10), c.list10);
    HistoryAdd(10, "after");
    EXPECT_EQ(HistoryStr(10, 0), "after") << "the block is whole again";
    ClearHistory();
  }
}

TEST_F(HistoryTest, LoadAfterAnEarlierErrorEmptiesTheLists) {
  HistoryAdd(10, "kept?");
  TMemoryStream s(Bytes{3, 0, 10, 1, 'a'});
  // The bytes hold a whole record, but the status set here comes first: nothing is read and the
  // status stays as it was.
  s.Error(stReadError, 0);
  LoadHistory(s);
  EXPECT_EQ(HistoryCount(10), 0);
  EXPECT_EQ(s.Status, stReadError);
}

TEST_F(HistoryTest, UnicodeEntriesRoundTripAndOldCodePageEntriesReadAsCharacters) {
  const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC";  // two characters, six bytes
  const std::string cafe = "caf\xC3\xA9";
  HistoryAdd(10, cjk);
  // As an older version stored it: café in code page 437.
  TMemoryStream old(Bytes{7, 0, 11, 5, 'c', 'a', 'f', 0x82, 0x20});
  // Loading replaces the block, so the entry just added to list 10 is lost and is added again
  // below.
  LoadHistory(old);
  ASSERT_TRUE(old.Ok());
  EXPECT_EQ(List(11), (std::vector<std::string>{cafe + " "}));
  HistoryAdd(11, cafe + " ");  // the same text again: one entry, now in UTF-8
  HistoryAdd(10, cjk);
  EXPECT_EQ(List(11), (std::vector<std::string>{cafe + " "}));
  Bytes stored = StoredBlock();
  EXPECT_EQ(stored, (Bytes{16, 0, 11, 6, 'c', 'a', 'f', 0xC3, 0xA9, ' ', 10, 6, 0xE6, 0x97, 0xA5,
                           0xE6, 0x9C, 0xAC}))
      << "the layout as before: id, length byte, the text's bytes";
  ClearHistory();
  TMemoryStream s(stored);
  LoadHistory(s);
  EXPECT_EQ(List(10), (std::vector<std::string>{cjk}));
  EXPECT_EQ(List(11), (std::vector<std::string>{cafe + " "}));
}

TEST_F(HistoryTest, ALongTextIsCutWhereACharacterEnds) {
  // 85 three-byte characters: byte 255 ends the 85th exactly; one more starts at 255.
  std::string text;
  for (int i = 0; i < 86; ++i) text += "\xE6\x97\xA5";
  HistoryAdd(10, text);
  EXPECT_EQ(HistoryStr(10, 0), text.substr(0, 255));
  // One byte in front shifts the characters: 1 + 84 * 3 = 253 bytes fit, and the 85th would end at
  // 256, so it is left out whole.
  HistoryAdd(11, "a" + text);
  EXPECT_EQ(HistoryStr(11, 0), "a" + text.substr(0, 252)) << "not inside the 85th character";
}
