#include "runtime/console_session.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iterator>

#include "runtime/console.h"
#include "runtime/ctrl_break.h"

namespace runtime {
namespace {

termios savedModes{};
volatile std::sig_atomic_t modesSaved = 0;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousEnding[std::size(kEndingSignals)];
struct sigaction previousInterrupt;

void OnInterrupt(int) { NoteBreak(); }

void OnEndingSignal(int sig) {
  RestoreTerminal();
  // The signal may have cut an escape sequence short.
  static constexpr char kReset[] = "\x1b[0m\x1b[?25h";
  [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
  std::signal(sig, SIG_DFL);
  std::raise(sig);  // delivered with the default action once the handler returns
}

void Install(int sig, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, previous);
}

void TakeTerminalModes() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedModes) != 0) return;
  termios modes = savedModes;
  modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  modesSaved = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

}  // namespace

void RestoreTerminal() noexcept {
  if (!modesSaved) return;
  modesSaved = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

ConsoleSession::ConsoleSession() {
  static const bool registered = std::atexit([] { RestoreTerminal(); }) == 0;
  (void)registered;
  TakeTerminalModes();
  ClearBreak();
  Install(SIGINT, OnInterrupt, &previousInterrupt);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    Install(kEndingSignals[i], OnEndingSignal, &previousEnding[i]);
  }
}

ConsoleSession::~ConsoleSession() {
  FlushConsole();
  RestoreTerminal();
  sigaction(SIGINT, &previousInterrupt, nullptr);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &previousEnding[i], nullptr);
  }
}

}  // namespace runtime
