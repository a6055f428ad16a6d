// The terminal backend in a real terminal: a probe program runs in a private tmux server,
// and the tests check what a person would see, and that the terminal is given back.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/tmux_server.h"

namespace {

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class TerminalBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxtest::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    char dirTemplate[] = "/tmp/drvtmux.XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    dir_ = dirTemplate;
    std::string shell =
        "env -i PATH=/usr/bin:/bin HOME=" + dir_ +
        " HISTFILE=/dev/null TERM=tmux-256color LANG=C.UTF-8 PS1='READY$ ' bash --norc --noprofile -i";
    tmux_.StartSession(80, 25, {shell});
    tmux_.Run({"pipe-pane", "-o", "cat > " + dir_ + "/log"});
    ASSERT_TRUE(WaitFor([&] { return Screen().find("READY$") != std::string::npos; }));
    Type("stty -g > " + dir_ + "/before; clear");
    ASSERT_TRUE(WaitFor([&] { return Exists("before"); }));
  }
  void TearDown() override {
    tmux_.Kill();
    if (!dir_.empty()) Shell("rm -rf " + Quote(dir_));
  }

  std::string Screen() { return tmux_.CaptureText(); }
  std::string Flag(const std::string& name) { return tmux_.Query("#{" + name + "}"); }
  void Keys(const std::string& key) { tmux_.SendKey(key); }
  void Type(const std::string& line) {
    tmux_.SendText(line);
    Keys("Enter");
  }
  bool Exists(const std::string& name) { return access((dir_ + "/" + name).c_str(), F_OK) == 0; }
  bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    return tmuxtest::WaitUntil(done, ms, 25);
  }
  bool Shows(const std::string& text) { return Screen().find(text) != std::string::npos; }
  std::string ScreenLine(int y) {
    std::istringstream lines(Screen());
    std::string line;
    for (int i = 0; i <= y && std::getline(lines, line); ++i) {
    }
    return line;
  }

  // The probe, with TERM set to `term` when one is given; the modes it sets are checked
  // under the shell's own entry only (others lack an alternate screen or keypad mode).
  void StartProbe(const std::string& term = "") {
    Type((term.empty() ? "" : "TERM=" + term + " ") + std::string(DRAVLEX_BINARY_DIR) +
         "/tests/terminal_probe " + dir_ + "/pid " + dir_ + "/shell_done; echo EXIT=$?");
    ASSERT_TRUE(WaitFor([&] { return Shows("PROBE 80x25"); })) << Screen();
    ASSERT_TRUE(WaitFor([&] { return Exists("pid"); }));
    if (!term.empty()) return;
    ASSERT_EQ(Flag("alternate_on"), "1");
    EXPECT_EQ(Flag("mouse_button_flag"), "1") << "drag reports (1002) on";
    EXPECT_EQ(Flag("mouse_sgr_flag"), "1");
    EXPECT_EQ(Flag("keypad_flag"), "1");
  }

  // The shell is back as it was: normal screen, prompt, modes, mouse off, cursor on.
  void ExpectRestored(const std::string& exitLine) {
    ASSERT_TRUE(WaitFor([&] { return Shows(exitLine); })) << Screen();
    EXPECT_EQ(Flag("alternate_on"), "0");
    EXPECT_EQ(Flag("mouse_any_flag"), "0");
    EXPECT_EQ(Flag("mouse_button_flag"), "0");
    EXPECT_EQ(Flag("mouse_sgr_flag"), "0");
    EXPECT_EQ(Flag("keypad_flag"), "0");
    EXPECT_EQ(Flag("cursor_flag"), "1");
    EXPECT_FALSE(Shows("PROBE")) << "the probe's screen must not stay behind";
    Type("stty -g > " + dir_ + "/after");
    ASSERT_TRUE(WaitFor([&] { return Exists("after") && !ReadFile(dir_ + "/after").empty(); }));
    EXPECT_EQ(ReadFile(dir_ + "/after"), ReadFile(dir_ + "/before")) << "tty modes as before";
  }

  std::string ProbePid() {
    std::string pid = ReadFile(dir_ + "/pid");
    while (!pid.empty() && pid.back() == '\n') pid.pop_back();
    return pid;
  }

  std::string dir_;
  tmuxtest::TmuxServer tmux_{"drvtest"};
};

// User plus system CPU time of a process, in clock ticks.
long CpuTicks(const std::string& pid) {
  std::string stat = ReadFile("/proc/" + pid + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string f;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> f; ++i) {
    if (i == 14) utime = std::stol(f);
    if (i == 15) stime = std::stol(f);
  }
  return utime + stime;
}

// The last cursor style (DECSCUSR) the pane was sent; "none" when there was none.
std::string LastCursorStyle(const std::string& log) {
  std::string last = "none";
  for (std::size_t at = log.find("\x1b["); at != std::string::npos;
       at = log.find("\x1b[", at + 1)) {
    std::size_t end = log.find_first_not_of("0123456789", at + 2);
    if (end != std::string::npos && log.compare(end, 2, " q") == 0)
      last = log.substr(at + 2, end - at - 2);
  }
  return last;
}

// Resident memory of a process in KiB.
long ResidentKiB(const std::string& pid) {
  std::istringstream status(ReadFile("/proc/" + pid + "/status"));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

TEST_F(TerminalBackendTest, NormalExitRestoresTheTerminal) {
  StartProbe();
  EXPECT_TRUE(Shows("\u2554\u2550\u2557\u2591\u2592\u2593\u263A\u2192")) << "glyphs" << Screen();
  long before = CpuTicks(ProbePid());
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_LE(CpuTicks(ProbePid()) - before, 2) << "an idle program waits without using the CPU";
  Keys("q");
  ExpectRestored("EXIT=0");
  // The terminal's own cursor shape and blinking, not the steady block of the entry's reset.
  EXPECT_EQ(LastCursorStyle(ReadFile(dir_ + "/log")), "0");
}

TEST_F(TerminalBackendTest, SignalsRestoreTheTerminal) {
  struct Case {
    std::string how;
    std::string exitLine;
  };
  // Every signal whose default ends the process; XFSZ is ignored, the probe goes on. (INT
  // takes the same way as USR1; the interactive shell drops the rest of the line after it.)
  const Case cases[] = {
      {"TERM", "EXIT=143"},  {"HUP", "EXIT=129"},
      {"crash", "EXIT=139"}, {"QUIT", "EXIT=131"},
      {"USR1", "EXIT=138"},  {"USR2", "EXIT=140"},
      {"PIPE", "EXIT=141"},  {"ALRM", "EXIT=142"},
      {"XCPU", "EXIT=152"},  {"VTALRM", "EXIT=154"},
      {"PROF", "EXIT=155"},  {"TRAP", "EXIT=133"},
      {"SYS", "EXIT=159"},   {"RTMIN+3", "EXIT=" + std::to_string(128 + SIGRTMIN + 3)},
      {"XFSZ", "EXIT=0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Shell("rm -f " + dir_ + "/pid " + dir_ + "/after");
    Type("clear");
    StartProbe();
    if (c.how == "crash") {
      Keys("c");
    } else {
      Shell("kill -" + c.how + " " + ProbePid());
    }
    if (c.how == "XFSZ") {
      EXPECT_FALSE(WaitFor([&] { return Shows("EXIT="); }, 300)) << Screen();
      Keys("q");
    }
    ExpectRestored(c.exitLine);
  }
}

TEST_F(TerminalBackendTest, KeysArriveAsFrameworkCodes) {
  StartProbe();
  struct Case {
    const char* tmuxKey;
    const char* shown;
  };
  const Case cases[] = {
      {"F1", "KEY 3B00 00"},     {"S-F6", "KEY 5900 03"},  {"C-Left", "KEY 7300 04"},
      {"S-Left", "KEY 4B00 03"}, {"M-x", "KEY 2D00 08"},   {"C-c", "KEY 2E03 04"},
      {"BSpace", "KEY 0E08 00"}, {"Enter", "KEY 1C0D 00"}, {"IC", "KEY 5200 00"},
      {"S-IC", "KEY 0500 03"},   {"BTab", "KEY 0F00 03"},  {"Escape", "KEY 011B 00"}};
  for (const Case& c : cases) {
    Keys(c.tmuxKey);
    EXPECT_TRUE(WaitFor([&] { return Shows(c.shown); }, 3000)) << c.tmuxKey << "\n" << Screen();
  }
  tmux_.Run({"set-buffer", "-b", "p", "one\ntwo \xC3\xA9"});
  tmux_.Run({"paste-buffer", "-p", "-b", "p"});
  EXPECT_TRUE(WaitFor([&] { return Shows("PASTE one|two \u00e9"); })) << Screen();
  Keys("q");
  ExpectRestored("EXIT=0");
}

TEST_F(TerminalBackendTest, CtrlZStopsWithTheTerminalRestoredAndFgRepaints) {
  StartProbe();
  Keys("C-z");
  ASSERT_TRUE(WaitFor([&] { return Shows("Stopped"); })) << Screen();
  EXPECT_EQ(Flag("alternate_on"), "0");
  EXPECT_EQ(Flag("mouse_button_flag"), "0");
  Type("stty -g > " + dir_ + "/stopped");
  ASSERT_TRUE(WaitFor([&] { return Exists("stopped") && !ReadFile(dir_ + "/stopped").empty(); }));
  EXPECT_EQ(ReadFile(dir_ + "/stopped"), ReadFile(dir_ + "/before"));
  tmux_.Resize(100, 30);  // while stopped: the shell, not the probe, hears of it
  Type("fg; echo FG=$?");
  EXPECT_TRUE(WaitFor([&] { return Flag("alternate_on") == "1" && Shows("PROBE 100x30"); }))
      << Screen();
  EXPECT_EQ(Flag("mouse_button_flag"), "1");
  Keys("q");
  ExpectRestored("FG=0");
}

// tmux, losing rows below the cursor, keeps the rest where they were: it says so by where
// its cursor went, and only the size is sent again. The screen is the one the probe paints
// at that size from the start.
TEST_F(TerminalBackendTest, LosingRowsBelowTheCursorRepaintsNothingElse) {
  StartProbe();
  Keys("z");
  ASSERT_TRUE(WaitFor([&] { return ScreenLine(2).rfind("KEY 2C7A 00 #1", 0) == 0; })) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the bytes have landed
  const std::size_t from = ReadFile(dir_ + "/log").size();
  tmux_.Resize(70, 15);
  ASSERT_TRUE(WaitFor([&] { return Shows("PROBE 70x15"); })) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string kept = Screen();
  const std::string bytes = ReadFile(dir_ + "/log").substr(from);
  EXPECT_NE(bytes.find("\x1b[6n"), std::string::npos);
  EXPECT_EQ(bytes.find("\x1b[2J"), std::string::npos) << ::testing::PrintToString(bytes);
  Keys("q");
  ASSERT_TRUE(WaitFor([&] { return Shows("EXIT=0"); })) << Screen();
  Type("clear");
  Type(std::string(DRAVLEX_BINARY_DIR) + "/tests/terminal_probe " + dir_ + "/pid " + dir_ +
       "/shell_done; echo EXIT=$?");
  ASSERT_TRUE(WaitFor([&] { return Shows("PROBE 70x15"); })) << Screen();
  Keys("z");
  ASSERT_TRUE(WaitFor([&] { return Screen() == kept; })) << Screen() << "\nfor\n" << kept;
  Keys("q");
  ExpectRestored("EXIT=0");
}

TEST_F(TerminalBackendTest, ShellEscapeHandsTheTerminalBackAndRepaints) {
  StartProbe();
  Keys("s");
  ASSERT_TRUE(WaitFor([&] { return Shows("IN-SHELL"); })) << Screen();
  EXPECT_EQ(Flag("alternate_on"), "0");
  EXPECT_EQ(Flag("mouse_button_flag"), "0");
  Shell("touch " + dir_ + "/shell_done");
  EXPECT_TRUE(WaitFor([&] { return Flag("alternate_on") == "1" && Shows("PROBE 80x25"); }))
      << Screen();
  EXPECT_EQ(Flag("mouse_button_flag"), "1");
  Keys("q");
  ExpectRestored("EXIT=0");
}

// The probe's runs of one glyph, and its framed row after typing at its start, deleting
// there and cutting the text short, under terminal types whose entries offer different
// editing functions: what tmux shows must be the runs whole and the row, the frame and the
// desktop beyond it in place.
TEST_F(TerminalBackendTest, FramedRowEditsShowRightWhateverEditingTheTerminalOffers) {
  struct Case {
    const char* term;
    const char* editing;
  };
  const Case cases[] = {{"tmux-256color", "EDIT idl"},
                        {"xterm-256color", "EDIT idebrl"},
                        {"linux", "EDIT idebl"},
                        {"vt100", "EDIT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Shell("rm -f " + dir_ + "/pid " + dir_ + "/after");
    Type("clear");
    StartProbe(c.term);
    EXPECT_EQ(ScreenLine(4), c.editing);
    std::string runs = "\u2554";
    for (int i = 0; i < 30; ++i) runs += "\u2550";
    runs += "\u2557";
    for (int i = 0; i < 20; ++i) runs += "\u2591";
    EXPECT_EQ(ScreenLine(6), runs + "-----");
    std::string text = "The quick brown fox jumps over the lazy dog";
    for (char key : std::string("iixxxie")) {
      if (key == 'i') text.insert(0, 1, 'X');
      if (key == 'x') text.erase(0, 1);
      if (key == 'e') text.resize(3);
      std::string shown = text.substr(0, 40);
      shown.resize(40, ' ');
      std::string row = "\u2551" + shown + "\u2551";
      for (int x = 42; x < 80; ++x) row += "\u2591";
      Keys(std::string(1, key));
      EXPECT_TRUE(WaitFor([&] { return ScreenLine(5) == row; }, 3000)) << "after " << key << "\n"
                                                                       << ScreenLine(5) << "\n"
                                                                       << row;
    }
    // Asked (under the xterm entry, which offers the repeat), tmux shows it repeats only
    // ASCII: a row of shade drawn after its answer still comes out whole.
    EXPECT_EQ(ScreenLine(4), c.editing) << "tmux taken for a terminal that repeats any glyph";
    std::string shades;
    for (int i = 0; i < 80; ++i) shades += "\u2591";
    Keys("p");
    EXPECT_TRUE(WaitFor([&] { return ScreenLine(20) == shades; }, 3000)) << ScreenLine(20);
    Keys("q");
    ExpectRestored("EXIT=0");
  }
}

// The probe's window scrolled by lines under terminal types with and without the line
// functions: its rows, the frame, the desktop beside it and the status row below it show
// right in tmux after each step.
TEST_F(TerminalBackendTest, LinesScrolledInAWindowShowRightWhateverTheTerminalOffers) {
  for (const char* term : {"tmux-256color", "xterm-256color", "linux", "vt100"}) {
    SCOPED_TRACE(term);
    Shell("rm -f " + dir_ + "/pid " + dir_ + "/after");
    Type("clear");
    StartProbe(term);
    int first = 0;
    for (char key : std::string("jjkJkjj")) {
      first += key == 'j' ? 1 : key == 'k' ? -1 : 3;
      Keys(std::string(1, key));
      auto row = [&](int i) {
        int n = first + i;
        std::string line = "line " + std::to_string(n);
        for (int w = 0; w < n % 5 + 2; ++w)
          line += w % 2 ? " scroll" : " region" + std::to_string(n);
        line.resize(40, ' ');
        std::string shown = "\u2551" + line + "\u2551";
        for (int x = 0; x < 10; ++x) shown += "\u2591";
        return shown;
      };
      EXPECT_TRUE(WaitFor(
          [&] { return ScreenLine(18).rfind("STATUS " + std::to_string(first), 0) == 0; }, 3000))
          << "after " << key << "\n"
          << Screen();
      for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ScreenLine(8 + i).substr(0, row(i).size()), row(i))
            << "after " << key << " row " << i;
      // The blanks of the rows brought in are left to the terminal where it erases in the
      // window's background: they must show it.
      if (std::string(term) == "vt100") continue;
      PaneScreen cells = tmux_.Capture();
      for (int y = 8; y < 18; ++y)
        for (int x = 0; x < 42; ++x)
          ASSERT_EQ(cells.At(x, y).bg, tmuxtest::AnsiOfPc(1))
              << "after " << key << " at " << x << "," << y;
    }
    Keys("q");
    ExpectRestored("EXIT=0");
  }
}

TEST_F(TerminalBackendTest, SurvivesTinySizesAndRedrawsAtEachSize) {
  StartProbe();
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1, 1}, Size{3, 1}, Size{40, 2}, Size{80, 25}}) {
    tmux_.Resize(size.width, size.height);
    std::string label = "PROBE " + std::to_string(size.width) + "x" + std::to_string(size.height);
    std::string expect = label.substr(0, static_cast<std::size_t>(size.width));
    EXPECT_TRUE(WaitFor([&] { return Shows(expect); }, 3000))
        << size.width << "x" << size.height << "\n"
        << Screen();
  }
  EXPECT_TRUE(Shows("PROBE 80x25"));
  // A size far beyond any screen: the probe uses the largest it is built for, stays small
  // and answers. (tmux, still 80 x 25 itself, wraps what it is sent: the log tells. The
  // label's first word is kept from before the resize, so only the size is sent.)
  Shell("stty -F " + Flag("pane_tty") + " rows 65535 cols 65535");
  EXPECT_TRUE(WaitFor(
      [&] { return ReadFile(dir_ + "/log").find("1024x1024") != std::string::npos; }, 5000));
  EXPECT_LT(ResidentKiB(ProbePid()), 256 * 1024);
  tmux_.Resize(81, 25);
  EXPECT_TRUE(WaitFor([&] { return Shows("PROBE 81x25"); }, 3000)) << Screen();
  Keys("q");
  ExpectRestored("EXIT=0");
}

}  // namespace
