#pragma once
// Takes the terminal for a console program and gives it back however the program ends.
//
// While a session lives, keys are neither echoed nor held back for a whole line (so that
// KeyPressed sees them), Ctrl+C is noted as Ctrl-Break instead of ending the program, and
// the terminal guard (terminal_guard.h) restores the modes and colours on return from main,
// on exit(), and before every signal that ends the program. Ctrl+Z stops the program with
// the terminal restored; once continued, the console takes its modes again and repaints the
// whole text screen at its next output. The modes are restored without discarding pending
// input: a key left waiting stays there for whatever reads the terminal next, except Ctrl+D
// (the end-of-file character), which would end the user's shell (shell_ending_keys.h).
namespace runtime {

class ConsoleSession {
 public:
  ConsoleSession();
  ~ConsoleSession();  // shows pending console output, then restores the terminal
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;
};

// Puts the terminal back as the session found it; idempotent.
void RestoreTerminal() noexcept;

// After the program was stopped and continued: the modes taken again and the next output
// repaints everything. Called by the console before it shows anything.
void RetakeTerminalIfContinued();

}  // namespace runtime
