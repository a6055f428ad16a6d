// The program in a pseudo-terminal drawn by the emulator in memory: a UTF-8 text of many
// scripts shows as its characters, the terminal's cursor stands where the terminal drew
// the character after every kind of move and click, edits and a paste save as UTF-8, and a
// code page 437 art file shows and saves byte for byte. The clusters terminals draw at
// different widths (a flag, a ZWJ sequence, an emoji with its presentation selector or a
// skin tone) sit in the text too: the columns after them are where the editor counts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/support/vterm_terminal.h"

namespace {

// It’s — €5 漢字 😀 café (the é combined) !
const std::string kLine0 =
    "It\u2019s \u2014 \u20AC"
    "5 \u6F22\u5B57 \U0001F600 cafe\u0301!";
// A flag, a family (ZWJ), a heart with its emoji selector, a thumb with a skin tone, x.
const std::string kLine1 =
    "\U0001F1E9\U0001F1EA \U0001F468\u200D\U0001F469\u200D\U0001F467 "
    "\u2764\uFE0F \U0001F44D\U0001F3FB x";
const std::string kLine2 = "\u65E5\u672C\u8A9E\u306Etext";  // 日本語のtext

// Keys as an xterm sends them.
const std::string kLeft = "\x1b[D", kRight = "\x1b[C", kUp = "\x1b[A", kDown = "\x1b[B";
const std::string kHome = "\x1b[H", kEnd = "\x1b[F", kCtrlLeft = "\x1b[1;5D",
                  kCtrlRight = "\x1b[1;5C", kDelete = "\x1b[3~", kBackspace = "\x7f",
                  kF2 = "\x1bOQ", kAltX = "\x1bx";

// The text's first line is on row 2, its first column on column 1.
constexpr int kTop = 2, kLeftEdge = 1;

class Utf8OnEmulator : public ::testing::Test {
 protected:
  void Launch(const std::string& file) {
    term_ = std::make_unique<VtTerminal>(
        80, 25, std::vector<std::string>{std::string(DRAVLEX_BINARY_DIR) + "/dravlex", file},
        dir.Path());
    ASSERT_TRUE(term_->Started());
    ASSERT_TRUE(term_->WaitForText("Alt-X Exit")) << term_->ScreenText();
  }
  VtTerminal& Term() { return *term_; }
  const VtScreen& Screen() { return term_->Screen(); }
  // Waits for the terminal's cursor to stand on the cell of text column x, text line y.
  ::testing::AssertionResult CursorOn(int x, int y) {
    const int cx = kLeftEdge + x, cy = kTop + y;
    if (term_->PumpUntil([&] { return Screen().CursorX() == cx && Screen().CursorY() == cy; },
                         2000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "wanted column " << x << " line " << y << ", the cursor is on column "
           << Screen().CursorX() - kLeftEdge << " line " << Screen().CursorY() - kTop;
  }
  // The glyph the terminal drew at text column x, text line y.
  std::string Glyph(int x, int y) { return Screen().Cell(kLeftEdge + x, kTop + y).glyph; }
  // The glyphs of the window's 78 text columns on text line y.
  std::string TextRow(int y) {
    std::string row;
    for (int x = 0; x < 78; ++x) row += Glyph(x, y);
    return row;
  }
  void QuitCleanly() {
    Term().Send(kAltX);
    EXPECT_EQ(Term().WaitForExit(), 0) << Term().ScreenText();
  }

  ScratchDir dir;

 private:
  std::unique_ptr<VtTerminal> term_;
};

TEST_F(Utf8OnEmulator, ATextOfManyScriptsShowsAndTheCursorStandsOnEachCharacter) {
  dir.Write("many.txt", kLine0 + "\n" + kLine1 + "\n" + kLine2 + "\n");
  Launch("many.txt");
  ASSERT_TRUE(Term().WaitForText("5 \u6F22\u5B57")) << Term().ScreenText();
  const struct {
    int x, y;
    const char* glyph;
  } shown[] = {{2, 0, "\u2019"},   {5, 0, "\u2014"},     {7, 0, "\u20AC"},      {10, 0, "\u6F22"},
               {11, 0, ""},        {12, 0, "\u5B57"},    {15, 0, "\U0001F600"}, {16, 0, ""},
               {21, 0, "e\u0301"}, {22, 0, "!"},         {3, 1, "\U0001F468"},  {6, 1, "\u2764"},
               {7, 1, " "},        {8, 1, "\U0001F44D"}, {11, 1, "x"},          {0, 2, "\u65E5"},
               {6, 2, "\u306E"},   {8, 2, "t"}};
  for (const auto& s : shown) EXPECT_EQ(Glyph(s.x, s.y), s.glyph) << s.x << "," << s.y;

  // Each move, and the text column and line the cursor is drawn on after it: along line 0
  // over the combined é, by words, over 漢 and 字 onto 😀; down past the end of line 1 and
  // back over each of its clusters; down into the middle of 本 (the cursor stands before
  // it) and up again to the column wanted; by words on line 1 and up into the middle of 漢.
  const struct {
    const std::string& key;
    int x, y;
  } moves[] = {
      {kEnd, 23, 0},      {kLeft, 22, 0},     {kLeft, 21, 0},      {kCtrlLeft, 18, 0},
      {kCtrlLeft, 10, 0}, {kLeft, 9, 0},      {kRight, 10, 0},     {kRight, 12, 0},
      {kRight, 14, 0},    {kRight, 15, 0},    {kRight, 17, 0},     {kDown, 12, 1},
      {kLeft, 11, 1},     {kLeft, 10, 1},     {kLeft, 8, 1},       {kLeft, 7, 1},
      {kLeft, 6, 1},      {kLeft, 5, 1},      {kLeft, 3, 1},       {kLeft, 2, 1},
      {kLeft, 0, 1},      {kRight, 2, 1},     {kRight, 3, 1},      {kDown, 2, 2},
      {kUp, 3, 1},        {kHome, 0, 1},      {kCtrlRight, 11, 1}, {kUp, 10, 0},
      {kHome, 0, 0},      {kCtrlRight, 3, 0}, {kCtrlRight, 8, 0},
  };
  for (const auto& m : moves) {
    Term().Send(m.key);
    ASSERT_TRUE(CursorOn(m.x, m.y))
        << ::testing::PrintToString(m.key) << " to " << m.x << "," << m.y;
  }
  // A click on either half of a wide character puts the cursor before it.
  const struct {
    int x, y, cursorX;
  } clicks[] = {{11, 0, 10}, {10, 0, 10}, {12, 0, 12}, {13, 0, 12}, {16, 0, 15},
                {4, 1, 3},   {9, 1, 8},   {3, 2, 2},   {7, 2, 6}};
  for (const auto& c : clicks) {
    Term().Click(kLeftEdge + c.x, kTop + c.y);
    ASSERT_TRUE(CursorOn(c.cursorX, c.y)) << "click on " << c.x << "," << c.y;
  }
  QuitCleanly();
}

TEST_F(Utf8OnEmulator, EditsAndAPasteSaveAsUtf8) {
  dir.Write("many.txt", kLine0 + "\n" + kLine1 + "\n" + kLine2 + "\n");
  Launch("many.txt");
  ASSERT_TRUE(Term().WaitForText("5 \u6F22\u5B57")) << Term().ScreenText();
  const struct {
    int clickX, clickY;  // where the edit is made: a click on the text
    std::string keys;    // then these
    std::string paste;   // and this pasted
    int x, y;            // and where the cursor is after them
  } edits[] = {
      // A click on the right half of 字 puts the cursor before it: Backspace takes 漢,
      // Delete takes 字, and ж is typed.
      {13, 0, kBackspace + kDelete + "\u0436", "", 11, 0},
      // Backspace takes the combined é whole; è goes in its place.
      {19, 0, kBackspace + "\u00E8", "", 19, 0},
      // Delete takes the thumb with its skin tone, then the heart with its selector.
      {8, 1, kDelete, "", 8, 1},
      {6, 1, kDelete, "", 6, 1},
      // A paste at the end of the last line.
      {30, 2, "", "\u201C\u5B57\U0001F44D\u201D", 18, 2},
  };
  for (const auto& e : edits) {
    Term().Click(kLeftEdge + e.clickX, kTop + e.clickY);
    Term().Send(e.keys);
    if (!e.paste.empty()) Term().Paste(e.paste);
    ASSERT_TRUE(CursorOn(e.x, e.y)) << "after the edit at " << e.clickX << "," << e.clickY << "\n"
                                    << Term().ScreenText();
  }
  const std::string line0 =
      "It\u2019s \u2014 \u20AC"
      "5 \u0436 \U0001F600 caf\u00E8!";
  const std::string line1 = "\U0001F1E9\U0001F1EA \U0001F468\u200D\U0001F469\u200D\U0001F467   x";
  const std::string line2 = kLine2 + "\u201C\u5B57\U0001F44D\u201D";
  ASSERT_TRUE(Term().WaitForText(line2)) << Term().ScreenText();
  EXPECT_TRUE(Term().Shows(line0)) << Term().ScreenText();
  EXPECT_EQ(Glyph(3, 1), "\U0001F468");
  EXPECT_EQ(Glyph(8, 1), "x");
  Term().Send(kF2);
  const std::string expected = line0 + "\n" + line1 + "\n" + line2 + "\n";
  EXPECT_TRUE(Term().PumpUntil([&] { return dir.Read("many.txt") == expected; }))
      << ::testing::PrintToString(dir.Read("many.txt"));
  QuitCleanly();
}

// Not UTF-8: the bytes are code page 437, shown as its glyphs; an edit taken back and a save
// leave the file as it was, CR LF and all.
TEST_F(Utf8OnEmulator, ACodePage437ArtFileShowsAndSavesByteForByte) {
  const std::string art = "\xDB\xDB\xB2\xB1\xB0 \x82t\x82\r\n\xC9\xCD\xBB\r\n";
  dir.Write("art.txt", art);
  Launch("art.txt");
  ASSERT_TRUE(Term().WaitForText("\u2588\u2588\u2593\u2592\u2591 \u00E9t\u00E9"))
      << Term().ScreenText();
  EXPECT_TRUE(Term().Shows("\u2554\u2550\u2557")) << Term().ScreenText();
  Term().Send(kEnd);
  ASSERT_TRUE(CursorOn(9, 0));
  Term().Send("x" + kBackspace + kF2);
  ASSERT_TRUE(CursorOn(9, 0));
  EXPECT_TRUE(Term().PumpUntil([&] { return dir.Exists("art.BAK"); })) << "never saved";
  EXPECT_EQ(dir.Read("art.txt"), art);
  QuitCleanly();
}

// A line wider than the window, scrolled sideways: a wide character cut by either edge of
// the text shows as a blank, and nothing after it shifts (the frame stays where it was).
TEST_F(Utf8OnEmulator, AWideCharacterCutByAnEdgeShowsAsABlankWhileScrolling) {
  // "a", then 漢 and 字 by turns: character k at columns 1 + 2k and 2 + 2k, 121 columns.
  std::string line = "a";
  for (int k = 0; k < 60; ++k) line += k % 2 ? "\u5B57" : "\u6F22";
  dir.Write("wide.txt", line + "\n");
  Launch("wide.txt");
  ASSERT_TRUE(Term().WaitForText("a\u6F22\u5B57")) << Term().ScreenText();
  const std::string frame = Screen().Cell(79, kTop).glyph;
  // The 78 columns shown from column first on, as the terminal holds them: a character
  // whole inside as its glyph (its right half empty), one cut by an edge as a blank.
  auto shown = [&](int first) {
    std::string row;
    for (int c = first; c < first + 78; ++c) {
      if (c == 0) {
        row += "a";
      } else if (c > 120) {
        row += " ";
      } else {
        const int k = (c - 1) / 2, start = 1 + 2 * k;
        const bool whole = start >= first && start + 1 < first + 78;
        row += !whole ? " " : c > start ? "" : k % 2 ? "\u5B57" : "\u6F22";
      }
    }
    return row;
  };
  const struct {
    const std::string& key;
    int first;   // the first column shown
    int cursor;  // the cursor's column in the text
  } steps[] = {{kEnd, 82, 121}, {kHome, 0, 0}, {kEnd, 82, 121}};
  for (const auto& step : steps) {
    Term().Send(step.key);
    ASSERT_TRUE(CursorOn(step.cursor - step.first, 0)) << step.first;
    EXPECT_TRUE(Term().PumpUntil([&] { return TextRow(0) == shown(step.first); }, 2000))
        << "from column " << step.first << "\n"
        << Term().ScreenText();
    EXPECT_EQ(Screen().Cell(79, kTop).glyph, frame);
  }
  QuitCleanly();
}

}  // namespace
