// Editing an input line: keys, the selection, the mouse, pastes and the data record.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "tests/support/test_world.h"

namespace {

struct Input {
  std::uint16_t key = 0;
  std::uint8_t shift = 0;
  std::string typed;  // when not empty: these characters as plain keys
};
Input K(std::uint16_t key, std::uint8_t shift = 0) { return {key, shift, {}}; }
Input T(std::string typed) { return {0, 0, std::move(typed)}; }

struct EditCase {
  const char* name;
  std::string initial;
  int maxLen;
  std::vector<Input> inputs;
  std::string text;
  int cursor;
};

class InputLineEdit : public WorldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEdit, KeysGiveTextAndCursor) {
  const EditCase& c = GetParam();
  auto* d = new TDialog(TRect(0, 0, 40, 8), "Edit");
  auto* line = new TInputLine(TRect(2, 2, 30, 3), c.maxLen);
  line->SetText(c.initial);
  d->Insert(line);
  DeskTop->Insert(d);
  line->Select();
  for (const Input& in : c.inputs) {
    std::vector<TEvent> events;
    if (in.typed.empty()) events.push_back(TEvent::Key(in.key, in.shift));
    for (char ch : in.typed) events.push_back(TEvent::Key(PlainKey(ch)));
    for (TEvent& e : events) {
      d->HandleEvent(e);
      EXPECT_EQ(e.what, evNothing) << "key 0x" << std::hex << e.keyDown.keyCode << " not taken";
    }
  }
  EXPECT_EQ(line->Data, c.text);
  EXPECT_EQ(line->CurPos, c.cursor);
  delete d;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEdit,
    ::testing::Values(
        EditCase{"TypeIntoEmpty", "", 80, {T("abc")}, "abc", 3},
        EditCase{"FocusSelectsAllSoTypingReplaces", "old", 80, {T("x")}, "x", 1},
        EditCase{"BackspaceOnSelectionClearsAll", "old", 80, {K(kbBack)}, "", 0},
        EditCase{"EndKeepsTextAndAppends", "old", 80, {K(kbEnd), T("er")}, "older", 5},
        EditCase{"MaxLengthStopsTyping", "", 3, {T("abcd")}, "abc", 3},
        EditCase{"LeftThenBackspace", "abc", 80, {K(kbEnd), K(kbLeft), K(kbBack)}, "ac", 1},
        EditCase{"HomeThenDel", "abc", 80, {K(kbHome), K(kbDel)}, "bc", 0},
        EditCase{"InsertInMiddle", "ac", 80, {K(kbHome), K(kbRight), T("b")}, "abc", 2},
        EditCase{"InsToggleOverwrites", "abc", 80, {K(kbHome), K(kbIns), T("xy")}, "xyc", 2},
        EditCase{"OverwriteAppendsAtEndUpToMax", "ab", 3, {K(kbEnd), K(kbIns), T("cd")}, "abc", 3},
        EditCase{"CtrlYClears", "abc", 80, {K(kbEnd), K(kbCtrlY)}, "", 0},
        EditCase{"CtrlLeftByWords",
                 "one two three",
                 80,
                 {K(kbEnd), K(kbCtrlLeft), K(kbCtrlLeft)},
                 "one two three",
                 4},
        EditCase{"CtrlRightByWords",
                 "one two three",
                 80,
                 {K(kbHome), K(kbCtrlRight)},
                 "one two three",
                 4},
        EditCase{"ShiftSelectionReplacedByTyping",
                 "abcdef",
                 80,
                 {K(kbEnd), K(kbLeft, kbLeftShift), K(kbLeft, kbLeftShift), T("Z")},
                 "abcdZ",
                 5},
        EditCase{"DelRemovesSelection",
                 "abcdef",
                 80,
                 {K(kbHome), K(kbRight, kbLeftShift), K(kbRight, kbLeftShift), K(kbDel)},
                 "cdef",
                 0},
        EditCase{
            "CursorStopsAtEnds", "ab", 80, {K(kbHome), K(kbLeft), K(kbEnd), K(kbRight)}, "ab", 2},
        EditCase{"BackspaceAtStartNothing", "ab", 80, {K(kbHome), K(kbBack)}, "ab", 0},
        // Keys that bring only a code page byte type its glyph.
        EditCase{"HighCodePageCharactersTyped", "", 80, {T("\x82\xE1")}, "\xC3\xA9\xC3\x9F", 4}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

using InputLineRun = WorldTest;

// A centred dialog with one line and an OK button.
TDialog* LineDialog(int maxLen, TInputLine*& line) {
  auto* d = new TDialog(TRect(0, 0, 40, 8), "Edit");
  d->Options |= ofCentered;
  line = new TInputLine(TRect(3, 2, 23, 3), maxLen);
  d->Insert(line);
  d->Insert(new TButton(TRect(26, 4, 36, 6), "O~K~", cmOK, bfDefault));
  d->SelectNext(false);
  return d;
}

struct Rec11 {
  std::uint8_t len;
  char text[40];  // 10 characters of up to 4 bytes
};

TEST_F(InputLineRun, KeysThatAreNotTheLinesGoOn) {
  TInputLine* line;
  TDialog* d = LineDialog(10, line);
  Type("ab");
  Keys({kbTab});  // to the button: the line does not take Tab
  Then([&] { EXPECT_FALSE(line->GetState(sfFocused)); });
  Keys({kbEnter});
  Rec11 rec{};
  EXPECT_EQ(Run(d, &rec), cmOK);
  EXPECT_EQ(std::string(rec.text, rec.len), "ab");
}

TEST_F(InputLineRun, ClickPlacesCursorDoubleClickSelectsAll) {
  TInputLine* line;
  TDialog* d = LineDialog(10, line);
  Rec11 rec{5, {'h', 'e', 'l', 'l', 'o'}};
  // The dialog is centred on the desktop: its line's first text cell is at 20 + 4, 1 + 7 + 2.
  const int x0 = 20 + 4, y = 1 + 7 + 2;
  Click({x0 + 2, y});
  Then([&] {
    EXPECT_EQ(line->CurPos, 2);
    EXPECT_EQ(line->SelStart, line->SelEnd);
  });
  Type("X");
  Click({x0 + 17, y});  // beyond the text: the cursor goes to its end
  Then([&] { EXPECT_EQ(line->CurPos, 6); });
  Click({x0, y});
  Click({x0, y}, true);
  Then([&] {
    EXPECT_EQ(line->SelStart, 0);
    EXPECT_EQ(line->SelEnd, 6);
  });
  Keys({kbEnd, kbEnter});
  EXPECT_EQ(Run(d, &rec), cmOK);
  EXPECT_EQ(std::string(rec.text, rec.len), "heXllo");
}

TEST_F(InputLineRun, PasteInsertsTextWithoutControlsUpToMax) {
  TInputLine* line;
  TDialog* d = LineDialog(10, line);
  Rec11 rec{};
  Paste("one\ttwo\r\nthree");
  Keys({kbEnter});
  EXPECT_EQ(Run(d, &rec), cmOK);
  // The tab becomes a blank, the line break goes, and the rest is cut at 10.
  EXPECT_EQ(std::string(rec.text, rec.len), "one twothr");
}

TEST(InputLineData, RecordIsLengthAndTextCutToMax) {
  TInputLine line(TRect(0, 0, 10, 1), 10);
  // Room for 10 characters of one code point each.
  EXPECT_EQ(line.DataSize(), 41u);
  std::uint8_t in[41] = {200, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'};
  line.SetData(in);  // a length beyond the line's room is cut, then the text to 10 characters
  EXPECT_EQ(line.Data, "abcdefghij");
  line.SetText("xy");
  std::uint8_t out[41];
  std::memset(out, 0xAA, sizeof out);
  line.GetData(out);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[1], 'x');
  EXPECT_EQ(out[2], 'y');
  for (int i = 3; i < 41; ++i) EXPECT_EQ(out[i], 0) << i;
  EXPECT_EQ(TInputLine(TRect(0, 0, 5, 1), 1000).MaxLen, 255);
  // Past 63 characters four bytes each would outgrow the length byte.
  EXPECT_EQ(TInputLine(TRect(0, 0, 5, 1), 80).DataSize(), 256u);
}

}  // namespace
