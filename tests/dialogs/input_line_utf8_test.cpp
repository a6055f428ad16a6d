// An input line holding characters of any script: typing, pasting, motion, deletion and
// selection by whole characters, limits counted in characters, and sideways scrolling by
// the columns the characters take.
#include <gtest/gtest.h>

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "runtime/utf8_text.h"
#include "tests/support/test_world.h"

namespace {

const std::string kCafe = "caf\xC3\xA9";                          // café, é precomposed
const std::string kCombined = "e\xCC\x81";                        // e and a combining acute
const std::string kCjk = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // three wide characters
const std::string kEmoji = "\xF0\x9F\x98\x80";
const std::string kFamily =  // man ZWJ woman ZWJ girl: one character
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
const std::string kFlag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";

struct Step {
  std::uint16_t key = 0;
  std::uint8_t shift = 0;
  std::string chars;  // when not empty: typed as characters (code points)
  bool paste = false;
};
Step K(std::uint16_t key, std::uint8_t shift = 0) { return {key, shift, {}, false}; }
Step C(std::string chars) { return {0, 0, std::move(chars), false}; }
Step P(std::string text) { return {0, 0, std::move(text), true}; }

struct Utf8EditCase {
  const char* name;
  std::string initial;
  int maxLen;
  std::vector<Step> steps;
  std::string text;
  int cursor;  // byte offsets
  int selStart;
  int selEnd;
};

class InputLineUtf8Edit : public WorldTest, public ::testing::WithParamInterface<Utf8EditCase> {};

TEST_P(InputLineUtf8Edit, KeysGiveTextCursorAndSelection) {
  const Utf8EditCase& c = GetParam();
  auto* d = new TDialog(TRect(0, 0, 40, 8), "Edit");
  auto* line = new TInputLine(TRect(2, 2, 30, 3), c.maxLen);
  line->SetText(c.initial);
  d->Insert(line);
  DeskTop->Insert(d);
  line->Select();
  for (const Step& s : c.steps) {
    std::vector<TEvent> events;
    if (s.paste) {
      TEvent e;
      e.what = evPaste;
      e.paste = s.chars;
      events.push_back(e);
    } else if (s.chars.empty()) {
      events.push_back(TEvent::Key(s.key, s.shift));
    } else {
      for (std::size_t i = 0; i < s.chars.size();) {
        char32_t cp = 0;
        int n = utf8_text::Decode(std::string_view(s.chars).substr(i), cp);
        ASSERT_GT(n, 0) << "the case's text is not UTF-8";
        events.push_back(TestWorld::CharKey(cp));
        i += static_cast<std::size_t>(n);
      }
    }
    for (TEvent& e : events) {
      d->HandleEvent(e);
      EXPECT_EQ(e.what, evNothing) << "not taken";
    }
  }
  EXPECT_EQ(line->Data, c.text);
  EXPECT_EQ(line->CurPos, c.cursor);
  EXPECT_EQ(line->SelStart, c.selStart);
  EXPECT_EQ(line->SelEnd, c.selEnd);
  delete d;
}

const int kCjkEnd = static_cast<int>(kCjk.size());

INSTANTIATE_TEST_SUITE_P(
    Characters, InputLineUtf8Edit,
    ::testing::Values(
        Utf8EditCase{
            "AsciiStillByBytes", "abc", 80, {K(kbEnd), K(kbLeft), K(kbBack)}, "ac", 1, 1, 1},
        Utf8EditCase{"AccentTypedAndErasedWhole", "", 80, {C(kCafe), K(kbBack)}, "caf", 3, 3, 3},
        Utf8EditCase{"CombiningMarkJoinsTheLetterBefore",
                     "",
                     80,
                     {C("e"), C("\xCC\x81")},
                     kCombined,
                     3,
                     3,
                     3},
        Utf8EditCase{"LeftStepsOverLetterAndMark",
                     "a" + kCombined + "b",
                     80,
                     {K(kbEnd), K(kbLeft), K(kbLeft), K(kbDel)},
                     "ab",
                     1,
                     1,
                     1},
        Utf8EditCase{"WideCharactersMoveAndErase",
                     kCjk,
                     80,
                     {K(kbHome), K(kbRight), K(kbDel)},
                     "\xE6\x97\xA5\xE8\xAA\x9E",
                     3,
                     3,
                     3},
        Utf8EditCase{"EmojiBackspacedWhole", "a" + kEmoji, 80, {K(kbEnd), K(kbBack)}, "a", 1, 1, 1},
        Utf8EditCase{"ZwjSequenceIsOneCharacter",
                     "x" + kFamily + "y",
                     80,
                     {K(kbHome), K(kbRight), K(kbRight), K(kbBack)},
                     "xy",
                     1,
                     1,
                     1},
        Utf8EditCase{"FlagIsOneCharacter",
                     kFlag + kFlag,
                     80,
                     {K(kbHome), K(kbRight)},
                     kFlag + kFlag,
                     8,
                     8,
                     8},
        Utf8EditCase{"ShiftSelectsWholeCharactersAndTypingReplaces",
                     kCjk,
                     80,
                     {K(kbEnd), K(kbLeft, kbLeftShift), K(kbLeft, kbLeftShift), C("x")},
                     "\xE6\x97\xA5x",
                     4,
                     4,
                     4},
        Utf8EditCase{"ShiftSelectionKeptOverAMark",
                     "a" + kCombined,
                     80,
                     {K(kbEnd), K(kbLeft, kbLeftShift)},
                     "a" + kCombined,
                     1,
                     1,
                     4},
        Utf8EditCase{"WordsOfAnyScriptByBlanks",
                     kCjk + " " + kCafe,
                     80,
                     {K(kbHome), K(kbCtrlRight)},
                     kCjk + " " + kCafe,
                     kCjkEnd + 1,
                     kCjkEnd + 1,
                     kCjkEnd + 1},
        Utf8EditCase{"OverwriteReplacesAWholeCharacter",
                     kCjk,
                     80,
                     {K(kbHome), K(kbIns), C("x")},
                     "x\xE6\x9C\xAC\xE8\xAA\x9E",
                     1,
                     1,
                     1},
        // Three characters are nine bytes: the limit counts characters, not bytes.
        Utf8EditCase{"LimitCountsCharacters",
                     "",
                     3,
                     {C(kCjk + "\xE4\xB8\xAD")},
                     kCjk,
                     kCjkEnd,
                     kCjkEnd,
                     kCjkEnd},
        Utf8EditCase{"LetterWithMarkCountsOnce",
                     "",
                     2,
                     {C(kCombined + kCombined + "x")},
                     kCombined + kCombined,
                     6,
                     6,
                     6},
        Utf8EditCase{
            "PasteGoesInUpToTheLimit", "", 3, {P("ab" + kEmoji + "cd")}, "ab" + kEmoji, 6, 6, 6},
        Utf8EditCase{"PastedSequenceCountsAsOneCharacter",
                     "",
                     6,
                     {P(kFamily + "abcdefg")},
                     kFamily + "abcde",
                     23,
                     23,
                     23},
        // Two characters have room for 8 bytes: an 18-byte sequence is refused whole.
        Utf8EditCase{
            "PastedSequenceBeyondTheRoomIsRefusedWhole", "", 2, {P(kFamily + "a")}, "", 0, 0, 0},
        Utf8EditCase{"PasteDropsControlsAndInvalidBytes",
                     "",
                     80,
                     {P("a\tb\x1B\xC2\x85\xFF" + kCafe)},
                     "a b" + kCafe,
                     8,
                     8,
                     8}),
    [](const ::testing::TestParamInfo<Utf8EditCase>& info) {
      return std::string(info.param.name);
    });

class InputLineUtf8Draw : public WorldTest {
 protected:
  // A line of the given width at the dialog's (2, 2); the dialog at the desktop's origin.
  TInputLine* Show(int width, const std::string& text) {
    dialog = new TDialog(TRect(0, 0, 40, 6), "D");
    line = new TInputLine(TRect(2, 2, 2 + width, 3), 80);
    dialog->Insert(line);
    DeskTop->Insert(dialog);
    line->Select();
    line->SetText(text);
    return line;
  }
  void Press(std::uint16_t key) {
    TEvent e = TEvent::Key(key);
    dialog->HandleEvent(e);
    App().Redraw();
  }
  // The line's cells on screen (row 1 + 2), as glyphs: a wide character's second cell
  // shows nothing.
  std::string Shown(int width) { return Glyphs(3, 2, width); }
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;
};

const std::string kSix = kCjk + kCjk;  // six wide characters: 12 columns

TEST_F(InputLineUtf8Draw, WideCharactersScrollByColumnsNeverByHalves) {
  // Seven columns inside the arrows: three and a half characters fit.
  Show(9, kSix);
  Press(kbHome);
  // The fourth character would be cut by the arrow's cell: a blank instead.
  EXPECT_EQ(Shown(9), " " + kCjk + " \xE2\x96\xBA");
  EXPECT_EQ(line->Cursor.x, 1);
  // On the fourth, the line scrolls by one character so that it shows whole.
  for (int i = 0; i < 3; ++i) Press(kbRight);
  EXPECT_EQ(line->FirstPos, 3);
  EXPECT_EQ(line->Cursor.x, 5);
  EXPECT_EQ(Shown(9), "\xE2\x97\x84" + kCjk.substr(3) + kCjk.substr(0, 3) + " \xE2\x96\xBA");
  Press(kbEnd);
  // Scrolled by whole characters until the cursor is inside: three shown, then the cursor.
  EXPECT_EQ(line->FirstPos, kCjkEnd);
  EXPECT_EQ(Shown(9), "\xE2\x97\x84" + kCjk + "  ");
  EXPECT_EQ(line->Cursor.x, 7);
  Press(kbLeft);
  EXPECT_EQ(line->Cursor.x, 5);
}

TEST_F(InputLineUtf8Draw, AClickOnEitherHalfOfAWideCharacterPutsTheCursorBeforeIt) {
  auto* d = new TDialog(TRect(0, 0, 40, 6), "D");
  auto* l = new TInputLine(TRect(2, 2, 22, 3), 80);
  d->Insert(l);
  d->SelectNext(false);
  // The dialog at the desktop's origin: the text starts at screen (3, 3); the first wide
  // character covers columns 4 and 5.
  Then([&] { l->SetText("a" + kCjk); });
  for (int x : {4, 5}) {
    Click({x, 3});
    Then([&, x] { EXPECT_EQ(l->CurPos, 1) << "column " << x; });
  }
  Click({6, 3});
  Then([&] { EXPECT_EQ(l->CurPos, 4); });
  Keys({kbEsc});
  Run(d);
}

TEST_F(InputLineUtf8Draw, TheSelectionCoversTheColumnsOfItsCharacters) {
  Show(20, "a" + kCjk);
  Press(kbHome);
  Press(kbRight);
  TEvent e = TEvent::Key(kbRight, kbLeftShift);
  dialog->HandleEvent(e);
  App().Redraw();
  const std::uint8_t normal = Attr(3, 3), selected = Attr(4, 3);
  EXPECT_NE(normal, selected);
  EXPECT_EQ(Attr(5, 3), selected);  // both halves of the selected wide character
  EXPECT_EQ(Attr(6, 3), normal);
}

}  // namespace
