// The clock and the memory figure as a user sees them on a real terminal.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// Columns 71 to 78, exactly the eight characters of "HH:MM:SS".
std::string ClockOf(const PaneScreen& s) { return s.Row(0, 71, 8); }
std::string FigureOf(const PaneScreen& s) { return s.Row(24, 70, 9); }

// Seconds since midnight of an "HH:MM:SS" text, or -1.
int SecondsOf(const std::string& text) {
  int h = 0, m = 0, sec = 0;
  // The length is checked too, since sscanf alone would accept "1:2:3". "01:02:03" gives 3723.
  if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d", &h, &m, &sec) != 3) return -1;
  return h * 3600 + m * 60 + sec;
}

int NowSeconds() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

TEST_F(ShellE2E, ClockShowsTheTimeOfDayAndAdvances) {
  Launch();
  WaitForDesktop();
  PaneScreen s = Pane().Capture();
  const std::string first = ClockOf(s);
  const int shown = SecondsOf(first);
  ASSERT_GE(shown, 0) << s.Text();
  // Within a second or two of the system's local time (allowing for midnight).
  const int off = (NowSeconds() - shown + 86400) % 86400;
  // A clock showing 23:59:59 (86399) read at 00:00:01 gives 2; one running a second ahead gives
  // 86399.
  EXPECT_TRUE(off <= 2 || off >= 86398) << first;
  EXPECT_EQ(s.Row(0, 79, 1), " ");
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& now) { return ClockOf(now) != first; }, 3000))
      << "the clock stayed at " << first;
  // This is a fresh capture, perhaps a second after the one that ended the wait, so two steps on
  // is also right.
  const int next = SecondsOf(ClockOf(Pane().Capture()));
  EXPECT_TRUE(next == (shown + 1) % 86400 || next == (shown + 2) % 86400) << next;
  QuitCleanly();
}

// The times the program went to sleep, summed over its threads: each is one wakeup after.
long Sleeps(int pid) {
  long sleeps = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sleeps += std::stol(line.substr(24));
  }
  return sleeps;
}

// The clock needs the program once a second, on the second; a wait that ends early wakes
// it twice for one second, one that spins far more often. Being preempted by a busy machine
// is not a wakeup and is not counted.
TEST_F(ShellE2E, AnIdleDesktopWakesOncePerSecondBoundary) {
  Launch();
  WaitForDesktop();
  const int pid = Pane().ProgramPid();
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // done with starting up
  const long before = Sleeps(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const long wakeups = Sleeps(pid) - before;
  const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  // A window a little over 10 s holds 10 whole seconds' starts, or 11.
  EXPECT_GE(wakeups, 10) << "in " << window.count() << " ms";
  EXPECT_LE(wakeups, window.count() / 1000 + 1) << "in " << window.count() << " ms";
  QuitCleanly();
}

TEST_F(ShellE2E, MemoryFigureFallsWhileAWindowIsOpen) {
  Launch();
  WaitForDesktop();
  const std::string before = FigureOf(Pane().Capture());
  ASSERT_GT(std::stol(before), 0) << before;
  // The figure is right-aligned in nine columns: one of five digits starts at index 4.
  EXPECT_EQ(before.find_first_not_of(' '), 9 - std::to_string(std::stol(before)).size());
  Pane().Keys({"M-Space"});
  // The menu must be open before "c" is sent, or the key would not choose the calculator.
  ASSERT_TRUE(Shows("Calculator"));
  Pane().Keys({"c"});
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& s) { return FigureOf(s) != before; }))
      << Pane().Capture().Text();
  EXPECT_LT(std::stol(FigureOf(Pane().Capture())), std::stol(before));
  Pane().Keys({"M-F3"});
  // Closing the window must bring back exactly the first figure, not just a higher one.
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& s) { return FigureOf(s) == before; }))
      << Pane().Capture().Text();
  QuitCleanly();
}

}  // namespace
