// A terminal that has stopped reading (a stuck terminal emulator, a paused ssh client): the
// program blocks writing to it, and a request to end must still rescue the unsaved text.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/scratch_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// Reads what the program wrote for a while, so that it gets going.
void Drain(int master, int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  char buf[65536];
  while (Clock::now() < until) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 20) > 0 && read(master, buf, sizeof buf) <= 0) return;
  }
}

TEST(StalledTerminalE2E, ATerminationWhileBlockedWritingRescuesTheText) {
  ScratchDir dir;
  dir.Write("a.txt", "the text\n");
  winsize size{};
  size.ws_col = 300;
  size.ws_row = 120;  // a screen whose drawing is larger than the terminal's buffer
  int master = -1;
  const std::string program = std::string(DRAVLEX_BINARY_DIR) + "/dravlex";
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    if (chdir(dir.Path().c_str()) != 0) _exit(126);
    char* const env[] = {const_cast<char*>("TERM=xterm-256color"),
                         const_cast<char*>("LANG=C.UTF-8"),
                         const_cast<char*>("DRAVLEX_SKIP_BANNER_PAUSE=1"), nullptr};
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("a.txt"), nullptr};
    execve(program.c_str(), argv, env);
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  Drain(master, 1000);
  const std::string typed = "new ";
  ASSERT_EQ(write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  Drain(master, 500);
  // From here on nothing is read. Every resize repaints the whole screen, until the
  // terminal's buffer is full and the program waits in write().
  for (int i = 0; i < 20; ++i) {
    size.ws_col = static_cast<unsigned short>(i % 2 ? 300 : 299);
    ioctl(master, TIOCSWINSZ, &size);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGTERM);
  int status = 0;
  bool ended = false;
  for (const auto until = Clock::now() + std::chrono::seconds(8); !ended && Clock::now() < until;) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  close(master);
  EXPECT_TRUE(ended) << "the program stayed blocked on the terminal";
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(dir.Read("a.txt.save"), "new the text\n");
  EXPECT_EQ(dir.Read("a.txt"), "the text\n");
}

}  // namespace
