#pragma once
// One program in the pane of a private tmux server (80 x 25, LANG=C.UTF-8), driven by keys and SGR
// mouse reports and read back as cells with their colours.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/pane_screen.h"
#include "tests/support/tmux_server.h"

// The terminal colour a PC attribute's foreground or background shows as.
inline int TerminalColor(int pc) { return tmuxtest::AnsiOfPc(pc); }

class TmuxPane {
 public:
  // Runs command (a shell command line) in dir with TERM=term; once it ends, the pane
  // shows "exited N".
  TmuxPane(const std::string& dir, const std::string& command, const std::string& term);
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  void Key(const std::string& tmuxKeyName);  // "F10", "M-f", "Escape", "Enter", "y"
  void Type(const std::string& text);
  // A left-button press and release on the 0-based cell.
  void Click(int x, int y);

  PaneScreen Capture();
  bool WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs = 4000);
  bool WaitForText(const std::string& text, int timeoutMs = 4000);
  // The program's exit status, or -1 when it has not ended in time.
  int WaitForExit(int timeoutMs = 4000);

 private:
  tmuxtest::TmuxServer server_;
};
