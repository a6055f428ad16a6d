// klvintro as a person sees it, in a real terminal (tmux).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "tests/intro/tmux_pane.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kHeadline = "THiS FiLE WAS COURiERED BY:";
const std::string kCredit = "Coded By: Torvek [KaLVoRiN PREZ]";

// Runs klvintro, then reports its exit code, whether the terminal modes came back, and
// the first key the shell can read afterwards.
std::string IntroScript() {
  return "trap : INT\n"
         "before=$(stty -g)\n"
         "env TERM=xterm-256color LANG=C.UTF-8 " DRAVLEX_BINARY_DIR "/klvintro\n"
         "rc=$?\n"
         "[ \"$before\" = \"$(stty -g)\" ] && modes=same || modes=changed\n"
         "echo \"rc=$rc modes=$modes\"\n"
         "read -r -s -t 3 -n 1 key\n"
         "echo \"key=[$key]\"\n"
         "sleep 30\n";
}

// Polls the pane until `done` holds for a capture, handing every capture to `seen`.
bool PollUntil(TmuxPane& pane, std::chrono::milliseconds limit, const std::function<bool(const PaneRows&)>& done) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    if (done(pane.Capture())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool ShowsHeadline(const PaneRows& rows) { return RowText(rows, 3, 13, 27) == kHeadline; }

// Which frame is on the screen, told by how far the drop in column 55 reaches; 0 when
// no frame shows.
int FrameShown(const PaneRows& rows) {
  if (!ShowsHeadline(rows)) return 0;
  int lowest = 0;
  for (int r = 2; r < 25; ++r) {
    if (rows[r][54].glyph != " ") lowest = r + 1;
  }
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

int RowWith(const PaneRows& rows, const std::string& prefix) {
  for (int r = 0; r < 25; ++r) {
    if (RowText(rows, r).rfind(prefix, 0) == 0) return r;
  }
  return -1;
}

TEST(IntroE2E, HeadlineAndLogoInTheirColours) {
  TmuxPane pane(IntroScript());
  PaneRows rows;
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), [&](const PaneRows& r) {
    rows = r;
    return ShowsHeadline(r);
  }));
  for (int c = 13; c < 13 + 27; ++c) {
    if (rows[3][c].glyph == " ") continue;
    EXPECT_EQ(rows[3][c].fg, 15) << c;
    EXPECT_EQ(rows[3][c].bg, 0) << c;
  }
  for (int r = 7; r <= 11; ++r) {
    EXPECT_EQ(RowText(rows, r, 10, 4), "<===") << r;
    EXPECT_EQ(RowText(rows, r, 39, 4), "===>") << r;
    EXPECT_EQ(rows[r][10].fg, 15);
  }
  EXPECT_EQ(RowText(rows, 13, 18, 17), "KaLVoRiN COURiERS");
  EXPECT_EQ(RowText(rows, 4, 15, 23), std::string(23, '_'));
  EXPECT_EQ(RowText(rows, 0, 51, 9), "▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(rows[0][51].fg, 1);  // red
  EXPECT_EQ(rows[1][52].fg, 9);  // light red on red
  EXPECT_EQ(rows[1][52].bg, 1);
  EXPECT_EQ(RowText(rows, 24), std::string(80, ' '));
  EXPECT_EQ(pane.Query("#{cursor_x},#{cursor_y}"), "0,0");
  EXPECT_EQ(pane.Query("#{alternate_on}"), "0");  // the normal screen, so the last line stays
}

TEST(IntroE2E, KeyDuringFrameThreeThenScrollerCreditAndExit) {
  TmuxPane pane(IntroScript());
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), [](const PaneRows& r) { return FrameShown(r) == 3; }));
  pane.SendKeys("x");
  std::vector<int> framesAfterKey;
  std::vector<std::string> scrollerRows;
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(10), [&](const PaneRows& r) {
    const int frame = FrameShown(r);
    if (frame != 0 && (framesAfterKey.empty() || framesAfterKey.back() != frame)) framesAfterKey.push_back(frame);
    if (frame == 0 && RowText(r, 0).find("Coded") != std::string::npos) scrollerRows.push_back(RowText(r, 0));
    return RowWith(r, "key=[") >= 0;
  }));
  // The cycle ran to its end: frames 4 to 7, and no new cycle.
  ASSERT_FALSE(framesAfterKey.empty());
  EXPECT_EQ(framesAfterKey.back(), 7);
  for (std::size_t i = 1; i < framesAfterKey.size(); ++i) EXPECT_GT(framesAfterKey[i], framesAfterKey[i - 1]);
  EXPECT_GE(framesAfterKey.front(), 3);

  ASSERT_FALSE(scrollerRows.empty());
  EXPECT_EQ(scrollerRows.front(), std::string(71, ' ') + "Coded By:");

  const PaneRows rows = pane.Capture();
  EXPECT_EQ(RowText(rows, 0), kCredit + std::string(80 - kCredit.size(), ' '));
  EXPECT_EQ(rows[0][0].fg, -1);  // the terminal's own colours
  EXPECT_EQ(rows[0][0].bg, -1);
  EXPECT_EQ(RowWith(rows, "rc=0 modes=same"), 1);  // the cursor was left at the start of row 2
  EXPECT_EQ(RowWith(rows, "key=[x]"), 2);          // the key stayed for the shell
}

TEST(IntroE2E, CtrlCWritesCaretCAndEndsWith255) {
  TmuxPane pane(IntroScript());
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(3), ShowsHeadline));
  pane.SendKeys("C-c");
  PaneRows rows;
  ASSERT_TRUE(PollUntil(pane, std::chrono::seconds(5), [&](const PaneRows& r) {
    rows = r;
    return RowWith(r, "rc=") >= 0;
  }));
  EXPECT_EQ(RowText(rows, 0), "^C" + std::string(78, ' '));
  EXPECT_EQ(RowWith(rows, "rc=255 modes=same"), 1);
}

}  // namespace
