// The history button: opening the list, choosing from it, and what gets recorded.
#include <gtest/gtest.h>

#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/history_list.h"
#include "platform/dialogs/input_line.h"
#include "tests/support/test_world.h"

namespace {

constexpr std::uint8_t findId = 10;

struct Rec {
  std::uint8_t len;
  char text[80];  // 20 characters of up to 4 bytes
};

class HistoryButton : public WorldTest {
 protected:
  // A dialog at the desktop's origin (dialog (x, y) is screen (x, y + 1)): the line at
  // (3, 3)..(23, 3), its history button right of it, OK and Cancel below.
  TDialog* Make() {
    auto* d = new TDialog(TRect(0, 0, 40, 16), "H");
    line = new TInputLine(TRect(3, 3, 23, 4), 20);
    d->Insert(line);
    d->Insert(new THistory(TRect(23, 3, 26, 4), line, findId));
    d->Insert(new TButton(TRect(5, 13, 15, 15), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(17, 13, 27, 15), "Cancel", cmCancel, bfNormal));
    d->SelectNext(false);
    return d;
  }
  static std::string RecText(const Rec& r) { return std::string(r.text, r.len); }
  TInputLine* line = nullptr;
};

TEST_F(HistoryButton, DownOpensNewestFirstAndEnterChooses) {
  HistoryAdd(findId, "alpha");
  HistoryAdd(findId, "beta");
  HistoryAdd(11, "other list");
  TDialog* d = Make();
  Keys({kbDown});
  Then([&] {
    // The list window spans the line's columns and a frame, from the row above it.
    EXPECT_EQ(Char(2, 3), 0xC9);
    EXPECT_EQ(Char(23, 3), 0xBB);
    EXPECT_EQ(Char(2, 10), 0xC8);
    // Entries start one column into the list.
    EXPECT_EQ(Row(4, 3, 6), " beta ");
    EXPECT_EQ(Row(5, 3, 6), " alpha");
    EXPECT_EQ(Row(6, 3, 6), "      ");
    // The focused entry (the newest, the line being empty) in the list's focused colour.
    EXPECT_EQ(Attr(3, 4), 0x2F);
    EXPECT_EQ(Attr(3, 5), 0x1F);
  });
  Keys({kbDown, kbEnter});
  Then([&] {
    EXPECT_EQ(line->Data, "alpha");
    EXPECT_TRUE(line->GetState(sfFocused));
    EXPECT_EQ(Row(4, 4, 5), "alpha");
  });
  Keys({kbEnter});
  Rec rec{};
  EXPECT_EQ(Run(d, &rec), cmOK);
  EXPECT_EQ(RecText(rec), "alpha");
}

TEST_F(HistoryButton, EscLeavesTheLineAndTheListStartsBelowTheCurrentText) {
  HistoryAdd(findId, "alpha");
  HistoryAdd(findId, "beta");
  TDialog* d = Make();
  Rec rec{4, {'g', 'a', 'm', 'a'}};
  Keys({kbDown});
  // Opening records the line's text, so it is the newest entry and the one before it is
  // focused.
  Then([&] {
    EXPECT_EQ(Row(4, 3, 6), " gama ");
    EXPECT_EQ(Attr(3, 5), 0x2F);
  });
  Keys({kbEsc});
  Then([&] { EXPECT_EQ(line->Data, "gama"); });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, &rec), cmCancel);
  EXPECT_EQ(HistoryCount(findId), 3);
}

TEST_F(HistoryButton, ClickOpensAndDoubleClickChooses) {
  HistoryAdd(findId, "one");
  HistoryAdd(findId, "two");
  TDialog* d = Make();
  Click({24, 4});  // the arrow of the history button
  Click({5, 5});
  Click({5, 5}, true);  // "one", the second row of the list
  Then([&] { EXPECT_EQ(line->Data, "one"); });
  Keys({kbEsc});
  Rec rec{};
  EXPECT_EQ(Run(d, &rec), cmCancel);
}

TEST_F(HistoryButton, OkRecordsTheLineCancelDoesNot) {
  struct Case {
    std::uint16_t key;
    std::uint16_t answer;
    int count;
  };
  for (Case c : {Case{kbEnter, cmOK, 1}, Case{kbEsc, cmCancel, 0}}) {
    ClearHistory();
    TDialog* d = Make();
    Type("typed");
    Keys({c.key});
    EXPECT_EQ(Run(d, nullptr), c.answer);
    ASSERT_EQ(HistoryCount(findId), c.count);
    if (c.count) {
      EXPECT_EQ(HistoryStr(findId, 0), "typed");
    }
  }
}

TEST_F(HistoryButton, EmptyHistoryOpensAnEmptyListThatChoosesNothing) {
  TDialog* d = Make();
  Keys({kbDown, kbEnter});
  Then([&] { EXPECT_EQ(line->Data, ""); });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, nullptr), cmCancel);
}

TEST_F(HistoryButton, TypedCharactersOfAnyScriptAreKeptShownAndChosenBack) {
  const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本, two wide characters
  const std::string emoji = "\xF0\x9F\x98\x80";
  TDialog* d = Make();
  TypeChars(cjk + emoji);
  Keys({kbEnter});
  EXPECT_EQ(Run(d, nullptr), cmOK);
  ASSERT_EQ(HistoryCount(findId), 1);
  EXPECT_EQ(HistoryStr(findId, 0), cjk + emoji);

  HistoryAdd(findId, "plain");
  d = Make();
  Keys({kbDown});
  Then([&] {
    // The list's rows start at screen column 3: a blank, then the characters.
    EXPECT_EQ(Glyphs(4, 3, 8), " plain  ");
    EXPECT_EQ(Glyphs(5, 3, 8), " " + cjk + emoji + " ");
  });
  Keys({kbDown, kbEnter});
  Then([&] { EXPECT_EQ(line->Data, cjk + emoji); });
  Keys({kbEnter});
  Rec rec{};
  EXPECT_EQ(Run(d, &rec), cmOK);
  EXPECT_EQ(RecText(rec), cjk + emoji);
}

}  // namespace
