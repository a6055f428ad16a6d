#pragma once
// The one object that gives the terminal back as it found it: tty modes, screen, mouse and
// paste modes, cursor. It acts on normal exit, on the signals that end the program (SIGTERM,
// SIGHUP, SIGQUIT, SIGINT sent from outside) and on crashes (SIGSEGV, SIGABRT, SIGBUS,
// SIGFPE, SIGILL), where it writes pre-built bytes with async-signal-safe calls and then
// lets the signal take its default course. SIGTSTP (and Ctrl+Z, which the backend turns into
// SIGTSTP) stops the program with the terminal restored; SIGCONT and SIGWINCH only set
// flags and wake the input wait.
#include <string>

class TTerminalGuard {
 public:
  // Saves the modes of `fd` and installs the handlers; `restoreBytes` undo what the
  // backend sends on entry. False, with a message, when the terminal cannot be taken.
  static bool Install(int fd, const std::string& restoreBytes, std::string& error);
  // Restores the terminal and removes the handlers.
  static void Uninstall();

  // Raw mode: no echo, no line editing, no signals from keys, no flow control, no output
  // processing. Takes the modes to restore afresh first (the shell may have changed them).
  static bool EnterRaw();
  // Leaves the terminal as it was found (for the shell escape). Async-signal-safe.
  static void Restore();
  // Stops the program as the shell's job control expects; returns once continued.
  static void StopSelf();

  // True once after each event of its kind.
  static bool TakeResized();
  static bool TakeContinued();
  // Becomes readable when a flag is set, so a poll() on it wakes up without races.
  static int WakeFd();
  static void DrainWake();
};
