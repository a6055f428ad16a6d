// The end requests (hang-up, termination, quit) with a program that saves before it ends.
#include "runtime/terminal_guard.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace {

// A terminal of our own, so that the guard can take it as the program takes its own.
int OpenTerminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const char* name = ptsname(master);
  return name ? open(name, O_RDWR | O_NOCTTY) : -1;
}

// In a child of the test, since the guard's handlers belong to the whole process: exits 0
// when every step held, else with the number of the step that failed.
[[noreturn]] void RepeatRequests() {
  const int tty = OpenTerminal();
  if (tty < 0) _exit(10);
  runtime::TerminalGuard::Setup setup;
  setup.fd = tty;
  setup.outFd = tty;
  setup.recordEndRequests = true;
  std::string error;
  if (!runtime::TerminalGuard::Install(setup, error)) _exit(11);
  // A closing terminal's two hang-ups, then a termination, in a row: one request, the first.
  raise(SIGHUP);
  raise(SIGHUP);
  raise(SIGTERM);
  if (runtime::TerminalGuard::PendingEndRequest() != SIGHUP) _exit(12);
  // The program saving on its way out: further requests wait for it.
  runtime::TerminalGuard::HoldEndRequests();
  raise(SIGQUIT);
  raise(SIGTERM);
  sigset_t pending;
  sigpending(&pending);
  if (!sigismember(&pending, SIGTERM) || !sigismember(&pending, SIGQUIT)) _exit(13);
  _exit(0);
}

TEST(TerminalGuardEndRequests, RepeatedRequestsWaitForTheProgramInsteadOfEndingIt) {
  EXPECT_EXIT(RepeatRequests(), testing::ExitedWithCode(0), "");
}

}  // namespace
