// dravlex in a real xterm with Debian's default settings (no resources of ours), on a
// virtual X display, typed at through the X server as a person types: Alt+letter, an
// accented letter while the program runs under LANG=C, Alt+X. The result is read from the
// files the program writes; a screenshot of the display is kept when a check fails.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace {

bool OnPath(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

bool WaitUntil(const std::function<bool()>& done, int ms = 10000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

pid_t Spawn(const std::vector<std::string>& argv, int keepFd = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keepFd) close(fd);
  execvp(args[0], args.data());
  _exit(127);
}

void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

class RealXterm : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xterm", "xdotool"})
      if (!OnPath(tool))
        GTEST_SKIP() << tool << " is not installed (scripts/deps.sh test installs it): "
                     << "the test in a real xterm does not run";
    ASSERT_FALSE(dir_.Path().empty());
    StartDisplay();
  }

  void TearDown() override {
    if (HasFailure() && !display_.empty()) KeepScreenshot();
    Stop(xterm_);
    Stop(server_);
  }

  // The server picks a free display and names it on a pipe, so tests run side by side.
  void StartDisplay() {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen",
                     "0", "800x600x24"},
                    fds[1]);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      Stop(server_);
      GTEST_SKIP() << "Xvfb did not start: the test in a real xterm does not run";
    }
    display_ = ":" + number;
  }

  // xterm as it comes, in a UTF-8 locale of its own, runs dravlex under LANG=C; after
  // dravlex the two bytes that Alt+F then sends are kept, to see the user's setting back.
  void StartXterm() {
    dir_.Write("run.sh",
               "#!/bin/sh\n"
               "cd " +
                   dir_.Path() +
                   "\n"
                   "LANG=C LC_ALL=C DRAVLEX_SKIP_BANNER_PAUSE=1 " DRAVLEX_BINARY_DIR
                   "/dravlex note.txt\n"
                   "echo $? > exit.tmp && mv exit.tmp exit\n"
                   "stty -icanon -echo min 1\n"
                   "dd bs=1 count=2 of=after.tmp 2>/dev/null && mv after.tmp after\n");
    chmod(dir_.File("run.sh").c_str(), 0755);
    xterm_ = Spawn({"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + dir_.Path(), "DISPLAY=" + display_,
                    "LANG=C.UTF-8", "xterm", "-geometry", "80x25", "-l", "-lf",
                    dir_.File("xterm.log"), "-e", dir_.File("run.sh")});
    ASSERT_TRUE(Shown("Alt-X")) << "dravlex did not draw in xterm";
    ASSERT_TRUE(X("windowfocus --sync $(xdotool search --sync --class xterm | head -1)"));
  }

  // What dravlex has drawn so far, as xterm logged it.
  bool Shown(const std::string& text) {
    return WaitUntil([&] { return dir_.Read("xterm.log").find(text) != std::string::npos; });
  }
  bool X(const std::string& xdotoolArgs) {
    return std::system(("export DISPLAY=" + display_ + "; xdotool " + xdotoolArgs).c_str()) == 0;
  }

  void KeepScreenshot() {
    const std::string dir = std::string(DRAVLEX_BINARY_DIR) + "/tests/artefacts";
    mkdir(dir.c_str(), 0755);
    const std::string file =
        dir + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xwd";
    std::system(("xwd -display " + display_ + " -root -out " + file + " 2>/dev/null").c_str());
    std::printf("screenshot of the failed test: %s\n", file.c_str());
  }

  ScratchDir dir_;
  std::string display_;
  pid_t server_ = 0;
  pid_t xterm_ = 0;
};

TEST_F(RealXterm, AltKeysAndAnAccentedLetterUnderCWorkAndTheUserSettingComesBack) {
  dir_.Write("note.txt", "line\n");
  // xdotool types a letter missing from the keymap by mapping a spare key for a moment, and a
  // busy xterm may read the key after the mapping is gone, losing the letter: a layout with the
  // e acute on a key of its own leaves nothing to chance.
  if (OnPath("setxkbmap")) {
    ASSERT_EQ(std::system(("setxkbmap -display " + display_ + " fr").c_str()), 0);
  }
  StartXterm();
  ASSERT_TRUE(X("type --delay 20 'abc\xC3\xA9z'"));
  // Alt+F opens the File menu (its Open... item shows), S saves.
  ASSERT_TRUE(X("key alt+f"));
  ASSERT_TRUE(Shown("pen...")) << "Alt+F did not open the File menu";
  ASSERT_TRUE(X("key s"));
  EXPECT_TRUE(WaitUntil([&] { return dir_.Read("note.txt") != "line\n"; }));
  EXPECT_EQ(dir_.Read("note.txt"), "abc\x82zline\n")
      << "typed text with e acute as its code page byte, saved by File > Save";
  ASSERT_TRUE(X("key alt+x"));
  ASSERT_TRUE(WaitUntil([&] { return dir_.Exists("exit"); })) << "Alt+X did not quit";
  EXPECT_EQ(dir_.Read("exit"), "0\n");
  // xterm's own default is back: Alt+F as the eighth bit, which in UTF-8 is the letter ae.
  ASSERT_TRUE(X("key alt+f"));
  ASSERT_TRUE(WaitUntil([&] { return dir_.Exists("after"); }));
  EXPECT_EQ(dir_.Read("after"), "\xC3\xA6");
}

}  // namespace
