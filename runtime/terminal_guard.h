#pragma once
// The one object that gives the terminal back as it found it, for both programs: tty modes,
// and the bytes that undo what the program sent on entry (screen, mouse and paste modes,
// colours, cursor). It acts on normal exit and before every signal whose default action
// ends the process (SIGINT sent from outside, SIGUSR1, SIGPIPE, SIGALRM, the crash signals
// and the rest), where it writes pre-built bytes with async-signal-safe calls and then lets
// the signal take its default course. SIGXFSZ is ignored while the guard is in, so a write
// past the file-size limit fails with its error instead of ending the program.
//
// SIGTSTP stops the program with the terminal restored; SIGCONT and SIGWINCH only set flags
// and wake the input wait. SIGHUP, SIGTERM and SIGQUIT either end the program the same way
// or, when the program asks for it, are only recorded so that the program can save what it
// holds before it ends (PendingEndRequest); more of them meanwhile change nothing, unless the
// first has waited for several seconds (the program is stuck): then the next ends it at once.
#include <string>

namespace runtime {

class TerminalGuard {
 public:
  enum class Modes {
    console,  // no echo, no waiting for whole lines, no carriage return added to a line
              // feed; keys still raise signals
    raw,      // nothing done by the tty: no echo, no line editing, no signals from keys,
              // no flow control, no output processing
  };
  struct Setup {
    int fd = 0;                // the terminal whose modes are saved and set
    int outFd = 1;             // where restoreBytes go
    std::string restoreBytes;  // undo what the program sends on entry
    Modes modes = Modes::raw;
    bool recordEndRequests = false;
    void (*onInterrupt)() = nullptr;  // SIGINT calls this (async-signal-safe) instead of ending
  };

  // Saves the modes of setup.fd and installs the handlers. False, with a message, when the
  // terminal cannot be taken.
  static bool Install(const Setup& setup, std::string& error);
  // Restores the terminal and puts the earlier handlers back.
  static void Uninstall();

  // Sets the guard's modes. Takes the modes to restore afresh first (the shell may have
  // changed them while it had the terminal).
  static bool EnterModes();
  // Leaves the terminal as it was found (for the shell escape). Async-signal-safe.
  static void Restore();
  // In a child about to exec another program: the signal dispositions the program found (an
  // ignored SIGXFSZ would otherwise be inherited). Async-signal-safe.
  static void RestoreDispositionsForChild();
  // Stops the program as the shell's job control expects; returns once continued.
  static void StopSelf();

  // True once after each event of its kind.
  static bool TakeResized();
  static bool TakeContinued();
  // The signal of a recorded end request (0: none). It stays recorded: the program is to
  // end on it, and one more such signal meanwhile ends it at once.
  static int PendingEndRequest();
  // Records an end request from the program itself (the terminal went away).
  static void RequestEnd(int signal);
  // From now on HUP, TERM and QUIT wait (blocked) until the program ends by its request:
  // what it saves on the way out is not cut short by them.
  static void HoldEndRequests();
  // Becomes readable when a flag is set, so a poll() on it wakes up without races.
  static int WakeFd();
  static void DrainWake();
};

}  // namespace runtime
