/*
 * Drives the console routines and checks both the cells of the text screen and the bytes a
 * terminal would receive. The in-process tests collect those bytes in a string and replay them in
 * a terminal emulator, whose rows, colours and cursor are then compared. The exit tests need a
 * child process, because the calls under test end the program. The child sends its standard output
 * to a file, which the parent replays the same way.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/console.h"
#include "runtime/ctrl_break.h"
#include "runtime/locale_charset.h"
#include "runtime/terminal_io.h"
#include "runtime/text_screen.h"
#include "tests/support/vterm_screen.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Console state belongs to the whole process, so it is reset before and after each test.
    runtime::ResetConsoleForTesting();
    runtime::CaptureTerminalForTesting(&sent_);
  }
  void TearDown() override {
    // The capture was given the address of sent_, which dies with the fixture, so it is withdrawn
    // first.
    runtime::CaptureTerminalForTesting(nullptr);
    runtime::ResetConsoleForTesting();
  }
  // Empties the string as it returns it, so a check sees only what was sent since the last Take.
  std::string Take() { return std::exchange(sent_, {}); }

  std::string sent_;
};

TEST_F(ConsoleTest, BeforeTheScreenIsTakenOutputGoesStraightOut) {
  runtime::Write("A\xDB");
  runtime::WriteLn("b");
  // A full block, as the locale lets the terminal show it.
  EXPECT_EQ(Take(), runtime::ProcessLocaleIsUtf8() ? "A\xE2\x96\x88"
                                                     "b\r\n"
                                                   : "A#b\r\n");
}

TEST_F(ConsoleTest, OutputReachesTheTerminalWhenTheProgramWaits) {
  VtScreen vt(80, 25);
  // Puts text on the row that ClrScr must blank; otherwise the check of row 0 would prove nothing.
  vt.Feed("shell prompt$ ");
  runtime::ClrScr();
  runtime::GotoXY(78, 2);
  // From column 78, "xyz" fills 78 to 80 and "!" lands in column 1 of row 3, leaving the cursor at
  // (2, 3).
  runtime::Write("xyz!");  // column 80 wraps to the next row
  EXPECT_EQ(runtime::WhereX(), 2);
  EXPECT_EQ(runtime::WhereY(), 3);
  runtime::TextAttr = 0x1E;
  runtime::WriteLn("c");
  runtime::TextAttr = 0x07;
  // Output is held back until the program waits, and even a delay of zero counts as waiting.
  EXPECT_EQ(Take(), "");
  runtime::Delay(0);
  vt.Feed(Take());
  EXPECT_EQ(vt.RowText(0), std::string(80, ' '));
  EXPECT_EQ(vt.RowText(1).substr(77), "xyz");
  EXPECT_EQ(vt.RowText(2).substr(0, 3), "!c ");
  // Attribute 0x1E is foreground 14 on background 1. The terminal's numbering swaps the red and
  // blue bits, which gives 11 on 4.
  EXPECT_EQ(vt.Cell(1, 2).fg, 11);
  EXPECT_EQ(vt.Cell(1, 2).bg, 4);
  EXPECT_EQ(vt.Cell(0, 2).fg, -1);
  // The emulator counts from 0 and the console from 1, so this is column 1 of row 4.
  EXPECT_EQ(vt.CursorX(), 0);
  EXPECT_EQ(vt.CursorY(), 3);
}

TEST_F(ConsoleTest, ControlCharactersAndPlacesOffTheScreen) {
  runtime::ClrScr();
  // The backspace goes back to column 2, where X replaces b. The return goes to column 1, where Y
  // replaces a, and the cursor ends at column 2.
  runtime::Write("ab\bX\rY");
  // Each of these is one step outside the 80 by 25 screen and must leave the cursor where it was.
  runtime::GotoXY(0, 5);
  runtime::GotoXY(81, 5);
  runtime::GotoXY(5, 26);
  EXPECT_EQ(runtime::WhereX(), 2);
  EXPECT_EQ(runtime::WhereY(), 1);
  const auto& cells = runtime::TextScreen();
  EXPECT_EQ(cells[0], 'Y');
  EXPECT_EQ(cells[2], 'X');
  runtime::Write('\x01');
  EXPECT_EQ(cells[2], 0x01);  // shown as its glyph, not acted on
  EXPECT_EQ(runtime::WhereX(), 3);
}

TEST_F(ConsoleTest, WritingPastTheLastRowScrolls) {
  runtime::ClrScr();
  runtime::GotoXY(1, 1);
  runtime::Write("top");
  runtime::GotoXY(1, 25);
  runtime::WriteLn("last");
  const auto& cells = runtime::TextScreen();
  EXPECT_EQ(cells[0], ' ');         // "top" scrolled off
  // A cell takes two entries, so a row takes 160 and row 24 starts at 23 * 160.
  EXPECT_EQ(cells[23 * 160], 'l');  // "last" moved up a row
  EXPECT_EQ(cells[24 * 160], ' ');
  EXPECT_EQ(runtime::WhereY(), 25);
}

TEST_F(ConsoleTest, KeyPressedLeavesTheKeyWaiting) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const int savedStdin = dup(STDIN_FILENO);
  // A pipe in place of standard input lets the test decide when a key is waiting.
  dup2(fds[0], STDIN_FILENO);
  EXPECT_FALSE(runtime::KeyPressed());
  ASSERT_EQ(write(fds[1], "q", 1), 1);
  EXPECT_TRUE(runtime::KeyPressed());
  // Asking twice, then reading the byte, shows that the question does not consume the key.
  EXPECT_TRUE(runtime::KeyPressed());
  char c = 0;
  EXPECT_EQ(read(STDIN_FILENO, &c, 1), 1);
  EXPECT_EQ(c, 'q');
  EXPECT_FALSE(runtime::KeyPressed());
  runtime::NoteBreak();  // a noted Ctrl-Break waits like a key
  EXPECT_TRUE(runtime::KeyPressed());
  runtime::ClearBreak();
  dup2(savedStdin, STDIN_FILENO);
  close(savedStdin);
  close(fds[0]);
  close(fds[1]);
}

// What a child process sent to its standard output, read back after it ended.
class ConsoleExit : public ::testing::Test {
 protected:
  void SetUp() override { file_ = testing::TempDir() + "console_exit_" + std::to_string(getpid()); }
  void TearDown() override { unlink(file_.c_str()); }
  void SendToFile() const {
    const int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDOUT_FILENO);
  }
  std::string Sent() const {
    std::ifstream in(file_);
    std::stringstream sent;
    sent << in.rdbuf();
    return sent.str();
  }
  std::string file_;
};

// NoteBreak only records the break; the following Write acts on it instead of showing its text.
TEST_F(ConsoleExit, BreakAtTheNextOutputWritesCaretCAndEndsWith255) {
  EXPECT_EXIT(
      {
        SendToFile();
        runtime::ClrScr();
        runtime::Delay(0);
        runtime::NoteBreak();
        runtime::Write("not shown");
      },
      ::testing::ExitedWithCode(255), "");
  VtScreen vt(80, 25);
  vt.Feed(Sent());
  EXPECT_EQ(vt.RowText(0).substr(0, 4), "^C  ");
  EXPECT_EQ(vt.CursorY(), 1);
  EXPECT_EQ(vt.CursorX(), 0);
}

// Nothing waits after WriteLn, so the held output has to be sent by the exit itself.
TEST_F(ConsoleExit, LastOutputIsShownWhenTheProgramEnds) {
  EXPECT_EXIT(
      {
        SendToFile();
        runtime::ClrScr();
        runtime::WriteLn("farewell");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  VtScreen vt(80, 25);
  vt.Feed(Sent());
  EXPECT_EQ(vt.RowText(0).substr(0, 9), "farewell ");
  EXPECT_EQ(vt.CursorY(), 1);
}

}  // namespace
