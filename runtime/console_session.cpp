#include "runtime/console_session.h"

#include <unistd.h>

#include <string>

#include "runtime/console.h"
#include "runtime/ctrl_break.h"
#include "runtime/shell_ending_keys.h"
#include "runtime/terminal_guard.h"
#include "runtime/text_screen.h"

namespace runtime {
namespace {

// A signal may cut a colour sequence short; the shell must not go on in our colours.
constexpr char kResetColours[] = "\x1b[0m";

bool sessionOpen = false;
std::optional<unsigned char> shellEndOfFile;

}  // namespace

void RestoreTerminal() noexcept { TerminalGuard::Restore(); }

void RetakeTerminalIfContinued() {
  if (!sessionOpen || !TerminalGuard::TakeContinued()) return;
  TerminalGuard::EnterModes();
  ForgetShownTextScreen();  // the shell wrote on the screen while we were stopped
}

ConsoleSession::ConsoleSession() {
  ClearBreak();
  if (!isatty(STDIN_FILENO)) return;
  TerminalGuard::Setup setup;
  setup.fd = STDIN_FILENO;
  setup.outFd = STDOUT_FILENO;
  setup.restoreBytes = kResetColours;
  setup.modes = TerminalGuard::Modes::console;
  setup.onInterrupt = [] { NoteBreak(); };
  shellEndOfFile = ShellEndOfFileChar(STDIN_FILENO);
  std::string error;
  if (!TerminalGuard::Install(setup, error)) return;
  sessionOpen = true;
  TerminalGuard::EnterModes();
}

ConsoleSession::~ConsoleSession() {
  FlushConsole();
  if (!sessionOpen) return;
  if (shellEndOfFile) TakeShellEndingKeys(STDIN_FILENO, *shellEndOfFile);
  TerminalGuard::Uninstall();
  sessionOpen = false;
}

}  // namespace runtime
