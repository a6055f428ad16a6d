// klvintro as a person sees it, in a real terminal (tmux).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "tests/intro/tmux_pane.h"
#include "tests/support/vterm_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kHeadline = "THiS FiLE WAS COURiERED BY:";
const std::string kCredit = "Coded By: Torvek [KaLVoRiN PREZ]";

// Runs klvintro, then reports its exit code, whether the terminal modes came back, and
// the first key the shell can read afterwards.
std::string IntroScript() {
  return "trap : INT\n"
         "before=$(stty -g)\n"
         "env TERM=xterm-256color LANG=C.UTF-8 " DRAVLEX_BINARY_DIR
         "/klvintro\n"
         "rc=$?\n"
         "[ \"$before\" = \"$(stty -g)\" ] && modes=same || modes=changed\n"
         "echo \"rc=$rc modes=$modes\"\n"
         "read -r -s -t 3 -n 1 key\n"
         "echo \"key=[$key]\"\n"
         "sleep 30\n";
}

// Polls the pane until `done` holds for a capture, handing every capture to `seen`.
bool PollUntil(TmuxPane& pane, std::chrono::milliseconds limit,
               const std::function<bool(const PaneScreen&)>& done) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    if (done(pane.Capture())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool ShowsHeadline(const PaneScreen& rows) { return rows.Row(3, 13, 27) == kHeadline; }

// Which frame a drop reaching `lowest` (a row from 1; 0 for none) belongs to, or -1.
int FrameOfDrop(int lowest) {
  switch (lowest) {
    case 0: return 1;
    case 3: return 2;
    case 4: return 3;
    case 7: return 4;
    case 12: return 5;
    case 16: return 6;
    case 21: return 7;
    default: return -1;
  }
}

// Which frame is on the screen, told by how far the drop in column 55 reaches; 0 when
// no frame shows.
int FrameShown(const PaneScreen& rows) {
  if (!ShowsHeadline(rows)) return 0;
  int lowest = 0;
  for (int r = 2; r < 25; ++r) {
    if (rows.At(54, r).glyph != " ") lowest = r + 1;
  }
  return FrameOfDrop(lowest);
}

int FrameShown(const VtScreen& vt) {
  if (vt.RowText(3).substr(13, 27) != kHeadline) return 0;
  int lowest = 0;
  for (int r = 2; r < 25; ++r) {
    if (vt.Cell(54, r).glyph != " ") lowest = r + 1;
  }
  return FrameOfDrop(lowest);
}

// What the terminal showed, byte by byte, from `from` on: the frames in the order they
// appeared (a frame drawn over its predecessor counts once) and each new state of row 1
// while no frame showed.
struct Replay {
  std::vector<int> frames;
  std::vector<std::string> topRows;
};

Replay ReplayLog(const std::string& log, std::size_t from) {
  VtScreen vt(80, 25);
  vt.Feed(std::string_view(log).substr(0, from));
  Replay replay;
  for (std::size_t i = from; i < log.size(); ++i) {
    vt.Feed(std::string_view(log).substr(i, 1));
    if (i + 1 < log.size() && (static_cast<unsigned char>(log[i + 1]) & 0xC0) == 0x80)
      continue;  // inside a glyph
    const int frame = FrameShown(vt);
    if (frame > 0 && (replay.frames.empty() || replay.frames.back() != frame))
      replay.frames.push_back(frame);
    if (frame == 0) {
      std::string top = vt.RowText(0);
      if (replay.topRows.empty() || replay.topRows.back() != top)
        replay.topRows.push_back(std::move(top));
    }
  }
  return replay;
}

int RowWith(const PaneScreen& rows, const std::string& prefix) {
  for (int r = 0; r < 25; ++r) {
    if (rows.Row(r).rfind(prefix, 0) == 0) return r;
  }
  return -1;
}

// Polls until a row starts with prefix and gives that capture (the last one when none did,
// which the caller's check of the row then reports).
PaneScreen CaptureOnceARowStarts(TmuxPane& pane, const std::string& prefix,
                                 std::chrono::milliseconds limit) {
  PaneScreen rows;
  PollUntil(pane, limit, [&](const PaneScreen& r) {
    rows = r;
    return RowWith(r, prefix) >= 0;
  });
  return rows;
}

TEST(IntroE2E, HeadlineAndLogoInTheirColours) {
  TmuxPane pane(IntroScript());
  PaneScreen rows;
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), [&](const PaneScreen& r) {
    rows = r;
    return ShowsHeadline(r);
  }));
  for (int c = 13; c < 13 + 27; ++c) {
    if (rows.At(c, 3).glyph == " ") continue;
    EXPECT_EQ(rows.At(c, 3).fg, 15) << c;
    EXPECT_EQ(rows.At(c, 3).bg, 0) << c;
  }
  for (int r = 7; r <= 11; ++r) {
    EXPECT_EQ(rows.Row(r, 10, 4), "<===") << r;
    EXPECT_EQ(rows.Row(r, 39, 4), "===>") << r;
    EXPECT_EQ(rows.At(10, r).fg, 15);
  }
  EXPECT_EQ(rows.Row(13, 18, 17), "KaLVoRiN COURiERS");
  EXPECT_EQ(rows.Row(4, 15, 23), std::string(23, '_'));
  EXPECT_EQ(rows.Row(0, 51, 9), "▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(rows.At(51, 0).fg, 1);  // red
  EXPECT_EQ(rows.At(52, 1).fg, 9);  // light red on red
  EXPECT_EQ(rows.At(52, 1).bg, 1);
  EXPECT_EQ(rows.Row(24), std::string(80, ' '));
  EXPECT_EQ(pane.Query("#{cursor_x},#{cursor_y}"), "0,0");
  EXPECT_EQ(pane.Query("#{alternate_on}"), "0");  // the normal screen, so the last line stays
}

TEST(IntroE2E, KeyDuringFrameThreeThenScrollerCreditAndExit) {
  TmuxPane pane(IntroScript());
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3),
                        [](const PaneScreen& r) { return FrameShown(r) == 3; }));
  const std::size_t sentAt = pane.Log().size();
  pane.SendKeys("x");
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(10),
                        [](const PaneScreen& r) { return RowWith(r, "key=[") >= 0; }));
  const Replay replay = ReplayLog(pane.Log(), sentAt);

  // The cycle ran to its end, frame 7, and no new cycle began once the key was read. On a
  // loaded machine the key may reach the program only after the cycle it was sent in has
  // wrapped, so one wrap (7 to 1) is allowed between sending and reading; a key that was not
  // taken would show as more.
  ASSERT_FALSE(replay.frames.empty());
  int wraps = 0;
  for (std::size_t i = 1; i < replay.frames.size(); ++i) {
    EXPECT_EQ(replay.frames[i], replay.frames[i - 1] % 7 + 1) << "frames out of order";
    wraps += replay.frames[i] < replay.frames[i - 1];
  }
  EXPECT_LE(wraps, 1);
  EXPECT_EQ(replay.frames.back(), 7);

  // The scroller's first step: "Coded By:" in columns 72 to 80, nothing of it further left.
  const std::string firstStep = std::string(71, ' ') + "Coded By:";
  const auto step = std::find(replay.topRows.begin(), replay.topRows.end(), firstStep);
  ASSERT_TRUE(step != replay.topRows.end())
      << "no state of row 1 with \"Coded By:\" in columns 72 to 80";
  for (auto row = replay.topRows.begin(); row != step; ++row)
    EXPECT_EQ(row->find_first_not_of(' '), std::string::npos);

  const PaneScreen rows = pane.Capture();
  EXPECT_EQ(rows.Row(0), kCredit + std::string(80 - kCredit.size(), ' '));
  EXPECT_EQ(rows.At(0, 0).fg, -1);  // the terminal's own colours
  EXPECT_EQ(rows.At(0, 0).bg, -1);
  EXPECT_EQ(RowWith(rows, "rc=0 modes=same"), 1);  // the cursor was left at the start of row 2
  EXPECT_EQ(RowWith(rows, "key=[x]"), 2);          // the key stayed for the shell
}

// A Ctrl+D left waiting would end the shell that reads it: the intro takes that key, and
// only that one; a key typed after it still waits for the shell.
TEST(IntroE2E, CtrlDIsTakenAndTheKeysAfterItStayForTheShell) {
  TmuxPane pane(IntroScript());
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), ShowsHeadline));
  pane.SendKeys("C-d");
  pane.SendKeys("y");
  const PaneScreen rows = CaptureOnceARowStarts(pane, "key=[", std::chrono::seconds(10));
  EXPECT_EQ(RowWith(rows, "rc=0 modes=same"), 1) << rows.Text();
  EXPECT_EQ(RowWith(rows, "key=[y]"), 2) << rows.Text();
}

TEST(IntroE2E, CtrlCWritesCaretCAndEndsWith255) {
  TmuxPane pane(IntroScript());
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), ShowsHeadline));
  pane.SendKeys("C-c");
  const PaneScreen rows = CaptureOnceARowStarts(pane, "rc=", std::chrono::seconds(5));
  ASSERT_GE(RowWith(rows, "rc="), 0) << rows.Text();
  EXPECT_EQ(rows.Row(0), "^C" + std::string(78, ' '));
  EXPECT_EQ(RowWith(rows, "rc=255 modes=same"), 1);
}

// Every signal whose default ends the process gives the terminal back first; the
// file-size signal is ignored and the intro goes on. (QUIT is left out: a script starts
// its background commands with it ignored, and an ignored signal stays ignored.)
TEST(IntroE2E, EverySignalThatEndsItGivesTheTerminalBack) {
  TmuxPane pane(
      "before=$(stty -g)\n"
      "for sig in TERM HUP USR1 USR2 PIPE ALRM XCPU VTALRM PROF TRAP SYS XFSZ; do\n"
      "  env TERM=xterm-256color LANG=C.UTF-8 " DRAVLEX_BINARY_DIR
      "/klvintro </dev/tty &\n"
      "  pid=$!\n"
      "  sleep 0.15\n"
      "  kill -$sig $pid\n"
      "  sleep 0.1\n"
      "  kill -0 $pid 2>/dev/null && alive=yes || alive=no\n"
      "  kill -KILL $pid 2>/dev/null\n"
      "  wait $pid\n"
      "  [ \"$before\" = \"$(stty -g)\" ] && modes=same || modes=changed\n"
      "  stty \"$before\"\n"
      "  echo \"$sig alive=$alive modes=$modes\" >> /tmp/klv-signals-$$\n"
      "done\n"
      "clear; cat /tmp/klv-signals-$$; rm -f /tmp/klv-signals-$$; echo done\n"
      "sleep 30\n");
  const PaneScreen rows = CaptureOnceARowStarts(pane, "done", std::chrono::seconds(15));
  ASSERT_GE(RowWith(rows, "done"), 0) << rows.Text();
  const std::vector<std::string> ending = {"TERM", "HUP",    "USR1", "USR2", "PIPE", "ALRM",
                                           "XCPU", "VTALRM", "PROF", "TRAP", "SYS"};
  for (const std::string& sig : ending)
    EXPECT_GE(RowWith(rows, sig + " alive=no modes=same"), 0) << sig;
  EXPECT_GE(RowWith(rows, "XFSZ alive=yes"), 0);
}

// In a pipe the frames would only be noise: a message, exit code 2, the terminal untouched.
TEST(IntroE2E, RefusesAStandardOutputThatIsNotATerminal) {
  TmuxPane pane(
      "before=$(stty -g)\n"
      "env TERM=xterm-256color LANG=C.UTF-8 " DRAVLEX_BINARY_DIR
      "/klvintro | head -c 100 > /dev/null\n"
      "rc=${PIPESTATUS[0]}\n"
      "[ \"$before\" = \"$(stty -g)\" ] && modes=same || modes=changed\n"
      "echo \"rc=$rc modes=$modes\"\n"
      "sleep 30\n");
  const PaneScreen rows = CaptureOnceARowStarts(pane, "rc=", std::chrono::seconds(4));
  ASSERT_GE(RowWith(rows, "rc="), 0) << rows.Text();
  EXPECT_GE(RowWith(rows, "klvintro: standard output is not a terminal"), 0);
  EXPECT_GE(RowWith(rows, "rc=2 modes=same"), 0);
}

// Stopped by Ctrl+Z, the shell gets its terminal modes back; after fg the intro takes its
// own again, so a key ends the animation as before.
TEST(IntroE2E, CtrlZStopsWithTheTerminalRestoredAndAKeyStillEndsItAfterFg) {
  TmuxPane pane(
      "set -m\n"
      "before=$(stty -g)\n"
      "env TERM=xterm-256color LANG=C.UTF-8 " DRAVLEX_BINARY_DIR
      "/klvintro\n"
      "[ \"$before\" = \"$(stty -g)\" ] && modes=same || modes=changed\n"
      "echo \"stopped modes=$modes\"\n"
      "sleep 0.3\n"
      "fg\n"
      "echo \"rc=$?\"\n"
      "sleep 30\n");
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), ShowsHeadline));
  pane.SendKeys("C-z");
  const PaneScreen stopped = CaptureOnceARowStarts(pane, "stopped modes=", std::chrono::seconds(3));
  EXPECT_GE(RowWith(stopped, "stopped modes=same"), 0) << stopped.Text();
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), ShowsHeadline))
      << "the frames come back whole";
  pane.SendKeys("x");
  const PaneScreen ended = CaptureOnceARowStarts(pane, "rc=", std::chrono::seconds(8));
  EXPECT_GE(RowWith(ended, "rc=0"), 0) << ended.Text();
  EXPECT_EQ(RowWith(ended, kCredit), 0);
}

}  // namespace
