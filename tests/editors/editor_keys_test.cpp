// Editing through keys: each case starts from a text with the cursor at '|' (and the
// selection's anchor at '{' when there is one), sends keys, and expects the text, cursor
// and selection in the same notation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/keys.h"
#include "tests/editors/dialog_recorder.h"

namespace {

// A text with its marks taken out; anchor and cursor are byte offsets into it. "a{bc|d" becomes
// text "abcd", anchor 1, cursor 3.
struct TState {
  std::string text;
  std::size_t anchor = 0, cursor = 0;
};

// A mark is never added to the text, so the length collected so far is the mark's offset in the
// unmarked text. That also means a case cannot have '|' or '{' in its own text. Without a '|' the
// cursor stays at 0.
TState Parse(std::string_view marked) {
  TState s;
  bool anchorSeen = false;
  for (char c : marked) {
    if (c == '|')
      s.cursor = s.text.size();
    else if (c == '{') {
      s.anchor = s.text.size();
      anchorSeen = true;
    } else
      s.text += c;
  }
  // No '{' means no selection: the anchor falls on the cursor, wherever the '|' stood.
  if (!anchorSeen) s.anchor = s.cursor;
  return s;
}

// The reverse of Parse, so a result can be compared with a case's string as a whole. '{' is
// written only while there is a selection, and it may come after '|' when the selection was made
// backwards, as in "|ab cd{\nef".
std::string Show(const TTextModel& m) {
  std::string out;
  std::string text = m.Copy(0, m.Length());
  // Runs one step past the last byte, because a cursor or anchor at the end of the text has its
  // mark there; the check on i below keeps that step from reading a byte.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (m.HasSelection() && i == m.Selection().anchor) out += '{';
    if (i == m.Cursor()) out += '|';
    if (i < text.size()) out += text[i];
  }
  return out;
}

// One key press, or typed text.
struct TKeyStep {
  std::uint16_t code = 0;
  std::uint8_t shift = 0;
  // When set, this text is sent and code and shift are ignored.
  const char* typed = nullptr;
};
TKeyStep K(std::uint16_t code) { return {code, 0, nullptr}; }
TKeyStep S(std::uint16_t code) { return {code, kbLeftShift, nullptr}; }
TKeyStep T(const char* text) { return {0, 0, text}; }

struct TKeyCase {
  const char* name;
  const char* before;
  std::vector<TKeyStep> keys;
  const char* after;
};

class EditorKeys : public EditorTest {};

// Each case has a window of its own, so a mode switched by Ins or Ctrl+O ends with the case. For a
// trace, "up and down keep the column" goes to the text end at column 6, up to "ab" where only
// column 2 exists, and up again to column 6: the column aimed for outlives the short line.
TEST_F(EditorKeys, SequencesTable) {
  // clang-format off
  const TKeyCase cases[] = {
      {"typing inserts", "ab|cd", {T("xy")}, "abxy|cd"},
      {"typing replaces the selection", "a{bc|d", {T("X")}, "aX|d"},
      {"arrows and Ctrl letters move", "abc|def", {K(kbLeft), K(kbCtrlS), K(kbRight), K(kbRight), K(kbCtrlD)}, "abcd|ef"},
      {"words by Ctrl+arrows", "one two| three", {K(kbCtrlRight), K(kbCtrlLeft), K(kbCtrlLeft)}, "|one two three"},
      {"Ctrl+Right goes to the next word's start", "o|ne two", {K(kbCtrlRight)}, "one |two"},
      {"words by Ctrl+A and Ctrl+F", "|one two three", {K(kbCtrlF), K(kbCtrlF), K(kbCtrlA)}, "one |two three"},
      {"home and end", "x\nab|cd\ny", {K(kbHome), T("<"), K(kbEnd), T(">")}, "x\n<abcd>|\ny"},
      {"up and down keep the column", "abcdef\nab\nabcdef", {K(kbCtrlPgDn), K(kbUp), K(kbUp)}, "abcdef|\nab\nabcdef"},
      {"Ctrl+E and Ctrl+X are up and down", "ab|c\ndef", {K(kbCtrlX), K(kbCtrlE), K(kbCtrlX)}, "abc\nde|f"},
      {"down on the last line stays", "a\nb|c", {K(kbDown)}, "a\nb|c"},
      {"text start and end", "a|b\ncd", {K(kbCtrlPgDn), T("!"), K(kbCtrlHome), T("^"), K(kbCtrlEnd)}, "^ab\ncd!|"},
      {"Ctrl+Q R and Ctrl+Q C", "ab|c\nd", {K(kbCtrlQ), K(kbCtrlR), T("<"), K(kbCtrlQ), T("c"), T(">")}, "<abc\nd>|"},
      {"Ctrl+Q S and Ctrl+Q D", "x\nab|c", {K(kbCtrlQ), T("S"), T("["), K(kbCtrlQ), K(kbCtrlD), T("]")}, "x\n[abc]|"},
      {"Ctrl+Q Y deletes to the line end", "ab|cd\r\nef", {K(kbCtrlQ), T("y")}, "ab|\r\nef"},
      {"Ctrl+Q H deletes to the line start", "x\nab|cd", {K(kbCtrlQ), K(kbCtrlH)}, "x\n|cd"},
      {"unknown second key is swallowed", "ab|", {K(kbCtrlQ), T("z"), T("c")}, "abc|"},
      {"backspace and Ctrl+H", "abc|d", {K(kbBack), K(kbCtrlH)}, "a|d"},
      {"del and Ctrl+G", "a|bcd", {K(kbDel), K(kbCtrlG)}, "a|d"},
      {"backspace over CR LF", "ab\r\n|cd", {K(kbBack)}, "ab|cd"},
      {"Ctrl+T deletes a word", "one |two three", {K(kbCtrlT)}, "one |three"},
      {"Ctrl+Y deletes the line", "one\r\ntw|o\r\nsix", {K(kbCtrlY)}, "one\r\n|six"},
      {"enter in a CR LF text", "ab|cd\r\n", {K(kbEnter)}, "ab\r\n|cd\r\n"},
      {"enter auto-indents", "  ab|cd", {K(kbEnter)}, "  ab\n  |cd"},
      {"Ctrl+O switches auto-indent off", "  ab|", {K(kbCtrlO), K(kbEnter)}, "  ab\n|"},
      {"tab inserts a tab", "a|b", {K(kbTab)}, "a\t|b"},
      {"Ins switches to overwrite", "a|bcd", {K(kbIns), T("XY"), K(kbCtrlV), T("Z")}, "aXYZ|d"},
      {"overwrite at the line end inserts", "a|b\nc", {K(kbIns), T("XYZ")}, "aXYZ|\nc"},
      {"shift extends the selection", "ab|cd", {S(kbRight), S(kbRight)}, "ab{cd|"},
      {"shift with word and line moves", "ab cd|\nef", {S(kbCtrlLeft), S(kbHome)}, "|ab cd{\nef"},
      {"a plain move drops the selection", "ab|cd", {S(kbRight), K(kbRight)}, "abcd|"},
      {"delete removes the selection", "a{bc|d", {K(kbDel)}, "a|d"},
      {"Ctrl+K B selects with the moves", "a|bcd", {K(kbCtrlK), T("b"), K(kbRight), K(kbRight)}, "a{bc|d"},
      {"Ctrl+K H hides the selection", "a|bcd", {K(kbCtrlK), K(kbCtrlB), K(kbRight), K(kbCtrlK), T("h"), K(kbRight)}, "abc|d"},
      {"Ctrl+U undoes the typing", "ab|", {T("cde"), K(kbCtrlU)}, "ab|"},
      {"Alt+Backspace undoes a deletion", "abc|", {K(kbBack), K(kbBack), K(kbAltBack)}, "abc|"},
      {"undo steps back one edit at a time", "|", {T("ab"), K(kbEnter), T("cd"), K(kbCtrlU)}, "ab\n|"},
      {"Ctrl+Backspace deletes the word before", "one two|", {K(kbCtrlBack)}, "one |"},
      {"Ctrl+Del clears the selection", "a{bc|d", {K(kbCtrlDel)}, "a|d"},
  };
  // clang-format on
  for (const TKeyCase& c : cases) {
    TState start = Parse(c.before);
    TEditor* e = OpenWith(start.text);
    // SetSelect takes the lower offset first; the last argument puts the cursor at the lower end.
    // "a{bc|d" gives SetSelect(1, 3, false), and a case without '{' gives an empty selection at
    // the cursor.
    e->SetSelect(std::min(start.anchor, start.cursor), std::max(start.anchor, start.cursor),
                 start.cursor < start.anchor);
    for (const TKeyStep& k : c.keys) {
      if (k.typed)
        SendText(k.typed);
      else
        SendKey(k.code, k.shift);
    }
    EXPECT_EQ(Show(e->Text()), c.after) << c.name;
    // Close the window before the next case opens one; e must not be used after this.
    delete static_cast<TView*>(e->Owner);
  }
}

TEST_F(EditorKeys, BinaryBytesTypeAndStayAsTheyAre) {
  // The length is given because the literal holds a zero byte, where a plain C string would end
  // after "a".
  TEditor* e = OpenWith(std::string("a\0\xB0", 3));
  SendKey(kbCtrlEnd);
  SendKey(PlainKeyCode(0xDB));
  EXPECT_EQ(e->Text().Copy(0, 10), std::string("a\0\xB0\xDB", 4));
}

TEST_F(EditorKeys, PageKeysMoveByTheViewHeightLessOne) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\n";
  TEditor* e = OpenWith(text);
  int page = e->Size.y - 1;
  SendKey(kbPgDn);
  EXPECT_EQ(e->Text().LineOf(e->Text().Cursor()), static_cast<std::size_t>(page));
  EXPECT_EQ(e->Delta.y, page);
  SendKey(kbCtrlC);  // page down by its Ctrl letter
  EXPECT_EQ(e->Text().LineOf(e->Text().Cursor()), static_cast<std::size_t>(2 * page));
  // Two pages up, one by Ctrl letter and one by PgUp, undo the two pages down. The cursor began at
  // offset 0, so it must come back exactly there.
  SendKey(kbCtrlR);
  SendKey(kbPgUp);
  EXPECT_EQ(e->Text().Cursor(), 0u);
  EXPECT_EQ(e->Delta.y, 0);
}

TEST_F(EditorKeys, PasteIsOneEditInTheTextsLineEnds) {
  TEditor* e = OpenWith("x\r\ny");
  TEvent paste;
  paste.what = evPaste;
  // The pasted text has LF ends and the target CR LF, so its 8 bytes go in as 10. A single Ctrl+U
  // below has to take them all out again.
  paste.paste = "one\ntwo\n";
  Send(paste);
  EXPECT_EQ(Show(e->Text()), "one\r\ntwo\r\n|x\r\ny");
  SendKey(kbCtrlU);
  EXPECT_EQ(Show(e->Text()), "|x\r\ny");
}

TEST_F(EditorKeys, TypingPastTheLimitReportsOutOfMemory) {
  EditorTextCap = 70000;
  // One byte short of the cap: of the two letters typed next, "b" fits and "c" is refused, which
  // makes exactly one report.
  TEditor* e = OpenWith(std::string(EditorTextCap - 1, 'a'));
  SendKey(kbCtrlEnd);
  SendText("bc");
  EXPECT_EQ(e->Text().Length(), EditorTextCap);
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edOutOfMemory});
  TEvent paste;
  paste.what = evPaste;
  // The text is already full, so nothing of the paste goes in, and the three bytes add one report,
  // not three.
  paste.paste = "xyz";
  Send(paste);
  EXPECT_EQ(e->Text().Length(), EditorTextCap);
  EXPECT_EQ(Dialogs().Codes(), (std::vector<int>{edOutOfMemory, edOutOfMemory}));
}

}  // namespace
