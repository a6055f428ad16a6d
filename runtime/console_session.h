#pragma once
// Takes the terminal for a console program and gives it back however the program ends.
//
// While a session lives, keys are neither echoed nor held back for a whole line (so that
// KeyPressed sees them), Ctrl+C is noted as Ctrl-Break instead of ending the program, and
// the terminal modes are restored on return from main, on exit(), and on SIGTERM, SIGHUP,
// SIGQUIT and the crash signals. The modes are restored without discarding pending
// input: a key left waiting stays there for whatever reads the terminal next.
namespace runtime {

class ConsoleSession {
 public:
  ConsoleSession();
  ~ConsoleSession();  // shows pending console output, then restores the terminal
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;
};

// Puts the terminal modes back as the session found them; idempotent and safe inside a
// signal handler.
void RestoreTerminal() noexcept;

}  // namespace runtime
