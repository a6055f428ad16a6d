// The terminal backend on a pseudo-terminal whose other end is libvterm, a terminal that
// answers the cursor position request and repeats any glyph: the backend asks it, hears the
// answer among the keys however it comes, and from then on repeats the desktop's shade.
// Where the terminal never answers, or the screen is one row high, only ASCII is repeated.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/geometry.h"
#include "tests/drivers/writer_check.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/vterm_screen.h"
#include "tests/support/vterm_terminal.h"

namespace {

const std::string kShade = "\xE2\x96\x91";
const std::string kAnswer = "\x1b[2;4R";  // libvterm's, to the probe's question

// The terminal probe on a pseudo-terminal, its output fed to the emulator, in an
// environment of its own.
class PtyTerminal : public VtTerminal {
 public:
  // shellMarker: the file whose making ends the probe's shell escape.
  // banner: the probe writes two lines first and takes the terminal below them.
  PtyTerminal(int width, int height, const std::string& shellMarker = "/nonexistent",
              bool banner = false)
      : VtTerminal(width, height, ProbeCommand(shellMarker, banner), ".",
                   {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin"}) {}

  bool RowStartsWith(int y, const std::string& text) const {
    return Screen().RowText(y).rfind(text, 0) == 0;
  }
  std::string Row(int y) const { return Screen().RowText(y); }
  TPoint Cursor() const { return {Screen().CursorX(), Screen().CursorY()}; }
  // Quits the probe and tells whether it ended well.
  bool Quit() {
    Send("q");
    return WaitForExit() == 0;
  }

 private:
  static std::vector<std::string> ProbeCommand(const std::string& shellMarker, bool banner) {
    std::vector<std::string> argv = {std::string(DRAVLEX_BINARY_DIR) + "/tests/terminal_probe",
                                     "/dev/null", shellMarker};
    if (banner) argv.emplace_back("banner");
    return argv;
  }
};

std::string Shades(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kShade;
  return s;
}

// Draws the probe's row of shade across the screen; the bytes it took.
std::string DrawShadeRow(PtyTerminal& term) {
  std::size_t from = term.Output().size();
  term.Send("p");
  EXPECT_TRUE(term.PumpUntil([&] { return term.Row(20) == Shades(80); })) << term.Row(20);
  return term.Output().substr(from);
}

TEST(TerminalBackendOnEmulator, AnAnsweringTerminalGetsTheShadeRepeated) {
  PtyTerminal term(80, 25);
  ASSERT_TRUE(term.Started());
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE 80x25"); })) << term.Row(0);
  term.Send("z");
  EXPECT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(4, "EDIT idebrlg "); }))
      << term.Row(4);
  EXPECT_TRUE(term.RowStartsWith(2, "KEY 2C7A 00 #1 ")) << "the answer is no key: " << term.Row(2);
  // Repeated up to the last two columns, which are written as they are.
  std::string bytes = DrawShadeRow(term);
  EXPECT_NE(bytes.find(kShade + "\x1b[77b" + kShade + kShade), std::string::npos)
      << ::testing::PrintToString(bytes);
  EXPECT_TRUE(term.Quit());
}

// The answer held back, then sent after a key, byte by byte within the Esc delay, and then
// once more: it is heard once, and none of it comes out as keys.
TEST(TerminalBackendOnEmulator, AnAnswerSplitLateAndTwiceIsHeardAndNeverTyped) {
  PtyTerminal term(80, 25);
  ASSERT_TRUE(term.Started());
  term.answering = false;
  ASSERT_TRUE(term.PumpUntil([&] {
    return term.RowStartsWith(0, "PROBE 80x25") && term.held == kAnswer;
  })) << ::testing::PrintToString(term.held);
  term.Send("z");
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(2, "KEY 2C7A 00 #1 "); }))
      << term.Row(2);
  EXPECT_TRUE(term.RowStartsWith(4, "EDIT idebrl ")) << "no answer yet: " << term.Row(4);
  for (char b : kAnswer) {
    term.Send(std::string(1, b));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  term.Send(kAnswer);
  term.Send("y");
  EXPECT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(2, "KEY 1579 00 #2 "); }))
      << term.Row(2);
  EXPECT_TRUE(term.RowStartsWith(4, "EDIT idebrlg ")) << term.Row(4);
  EXPECT_NE(DrawShadeRow(term).find(kShade + "\x1b[77b"), std::string::npos);
  EXPECT_TRUE(term.Quit());
}

TEST(TerminalBackendOnEmulator, ATerminalThatNeverAnswersGetsOnlyAsciiRepeated) {
  PtyTerminal term(80, 25);
  ASSERT_TRUE(term.Started());
  term.answering = false;
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE 80x25"); }));
  term.Send("z");
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(2, "KEY 2C7A 00 #1 "); }))
      << term.Row(2);
  EXPECT_TRUE(term.RowStartsWith(4, "EDIT idebrl ")) << term.Row(4);
  std::string bytes = DrawShadeRow(term);
  EXPECT_EQ(writer_check::CsiFinals(bytes).find('b'), std::string::npos)
      << ::testing::PrintToString(bytes);
  EXPECT_TRUE(term.Quit());
}

// Back from the shell escape the terminal may be another: it is asked again, and until it
// answers only ASCII is repeated.
TEST(TerminalBackendOnEmulator, TheTerminalIsAskedAgainAfterTheShellEscape) {
  const ScratchDir dir;
  ASSERT_FALSE(dir.Path().empty());
  const std::string marker = dir.File("shell_done");
  PtyTerminal term(80, 25, marker);
  ASSERT_TRUE(term.Started());
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE 80x25"); }));
  term.Send("z");
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(4, "EDIT idebrlg "); }))
      << term.Row(4);
  term.answering = false;
  term.Send("s");
  ASSERT_TRUE(term.PumpUntil([&] { return term.Output().find("IN-SHELL") != std::string::npos; }));
  FILE* done = std::fopen(marker.c_str(), "w");
  ASSERT_NE(done, nullptr);
  std::fclose(done);
  // The question comes before the repaint, which shows the rule back at ASCII only.
  ASSERT_TRUE(term.PumpUntil([&] {
    return term.held == kAnswer && term.RowStartsWith(4, "EDIT idebrl ");
  })) << ::testing::PrintToString(term.held)
      << "\n"
      << term.Row(4);
  term.Send(term.held + "z");
  EXPECT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(4, "EDIT idebrlg "); }))
      << term.Row(4);
  EXPECT_TRUE(term.Quit());
}

// Asked below lines the program wrote, before it takes the full screen: the answer is in
// before the first paint, which repeats the shade at once; and the question moved the
// cursor nowhere but along its own row, erased again, with the lines above untouched.
TEST(TerminalBackendOnEmulator, AskedBelowItsOwnLinesTheFirstPaintRepeats) {
  PtyTerminal term(80, 25, "/nonexistent", true);
  ASSERT_TRUE(term.Started());
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE 80x25"); })) << term.Row(0);
  EXPECT_TRUE(term.RowStartsWith(4, "EDIT idebrlg ")) << term.Row(4);
  const std::string& out = term.Output();
  const std::size_t screen = out.find("\x1b[?1049h");
  ASSERT_NE(screen, std::string::npos);
  const std::string before = out.substr(0, screen);
  EXPECT_EQ(before.rfind("BANNER ONE\r\nBANNER TWO\r\n\r", 0), 0u)
      << ::testing::PrintToString(before);
  EXPECT_EQ(writer_check::CsiFinals(before), "bnK") << ::testing::PrintToString(before);
  EXPECT_TRUE(term.Quit());
}

// Whether two terminals show the same: each cell's glyph and colours as they look (the
// foreground of a blank does not show).
::testing::AssertionResult SameCells(const VtScreen& got, const VtScreen& want, int width,
                                     int height) {
  using writer_check::Look;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const VtCell g = got.Cell(x, y), w = want.Cell(x, y);
      const writer_check::VtColours a = Look(g), b = Look(w);
      if (g.glyph != w.glyph || a.bg != b.bg || (w.glyph != " " && a.fg != b.fg))
        return ::testing::AssertionFailure()
               << "at " << x << "," << y << ": " << writer_check::Show(g) << " for "
               << writer_check::Show(w);
    }
  return ::testing::AssertionSuccess();
}

// A resize that loses rows, with the cursor above the rows kept: the terminal is asked where
// its cursor went, which tells the rows it kept (the top ones on its alternate screen; on its
// main screen, as a terminal that ignores the switch, the bottom ones), and only the rest is
// sent. Resized again before the bytes could land, every cell is painted. Each time the screen
// is the one the program paints at that size from the start.
TEST(TerminalBackendOnEmulator, LosingRowsSendsOnlyWhatTheTerminalDidNotKeep) {
  struct Step {
    int width, height;
    bool settled;
  };
  for (bool alternate : {false, true}) {
    SCOPED_TRACE(alternate ? "alternate screen" : "main screen");
    PtyTerminal term(80, 25);
    if (alternate) term.UseAlternateScreen();
    ASSERT_TRUE(term.Started());
    term.Send("z");  // a key draws what the answer to the probe brought
    ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(4, "EDIT idebrlg "); }))
        << term.Row(4);
    for (const Step step : {Step{70, 15, true}, Step{60, 12, false}}) {
      const std::string size = std::to_string(step.width) + "x" + std::to_string(step.height);
      SCOPED_TRACE(size);
      // The bytes written so far reach the terminal in a while, which the backend waits.
      if (step.settled) term.PumpUntil([] { return false; }, 300);
      const std::size_t from = term.Output().size();
      term.Resize(step.width, step.height);
      ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE " + size); }))
          << term.ScreenText();
      term.PumpUntil([] { return false; }, 50);  // the rest of the paint
      PtyTerminal fresh(step.width, step.height);
      fresh.Send("z");
      ASSERT_TRUE(fresh.PumpUntil([&] { return fresh.RowStartsWith(4, "EDIT idebrlg "); }));
      EXPECT_TRUE(SameCells(term.Screen(), fresh.Screen(), step.width, step.height))
          << term.ScreenText();
      const std::string bytes = term.Output().substr(from);
      EXPECT_EQ(bytes.find("\x1b[2J") == std::string::npos, step.settled)
          << ::testing::PrintToString(bytes);
      EXPECT_TRUE(fresh.Quit());
    }
    EXPECT_TRUE(term.Quit());
  }
}

// One row high the answer would sit at row 1, where it is a modified F3: nothing is asked.
TEST(TerminalBackendOnEmulator, AScreenOneRowHighIsNotAsked) {
  PtyTerminal term(80, 1);
  ASSERT_TRUE(term.Started());
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE 80x1"); })) << term.Row(0);
  EXPECT_EQ(term.Output().find("\x1b[6n"), std::string::npos);
  EXPECT_TRUE(term.Quit());
}

}  // namespace

namespace {

// A row of UTF-8 text on the real backend: curly quote, em dash, euro sign, CJK, an emoji
// and a letter with a combining accent show as themselves, and the cursor, stepped one
// character at a time, stands where the terminal drew each.
TEST(TerminalBackendOnEmulator, Utf8TextShowsRightAndTheCursorLandsOnEachCharacter) {
  PtyTerminal term(80, 25);
  ASSERT_TRUE(term.Started());
  ASSERT_TRUE(term.PumpUntil([&] { return term.RowStartsWith(0, "PROBE 80x25"); })) << term.Row(0);
  const std::string text = "It\u2019s \u2014 5 \u20AC \u4E2D\u6587 \U0001F600 Cafe\u0301!";
  // The column each character starts at, and the end: 中, 文 and the emoji take two.
  const int columns[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                         11, 13, 15, 16, 18, 19, 20, 21, 22, 23, 24};
  for (int column : columns) {
    term.Send("u");
    EXPECT_TRUE(term.PumpUntil([&] { return term.Cursor().x == column && term.Cursor().y == 22; }))
        << "wanted " << column << ", at " << term.Cursor().x << "," << term.Cursor().y;
    EXPECT_TRUE(term.RowStartsWith(22, text + " ")) << term.Row(22);
  }
  EXPECT_TRUE(term.Quit());
}

}  // namespace
