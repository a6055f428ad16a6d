#pragma once
// The program running in a pane of a private tmux server, in a directory of the test's, read
// back as cells with their colours.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/pane_screen.h"
#include "tests/support/tmux_server.h"

class TmuxSession {
 public:
  // Runs `command` (a shell command line) in `dir` inside a new width x height session, with
  // TERM=xterm-256color and LANG=C.UTF-8; its exit status is kept when it ends.
  TmuxSession(const std::string& dir, const std::string& command, int width = 80, int height = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names ("F3", "M-x", "Escape", "Enter").
  void Keys(std::initializer_list<std::string> keys);
  // Characters typed as they are.
  void Type(const std::string& text);
  // A left click on a cell (0-based column and row).
  void Click(int x, int y);
  // Raw input, such as a mouse report of another button.
  void Bytes(const std::string& bytes);
  void Resize(int width, int height);
  // The steps of a left-button drag at cells (0-based): press, movements held, release.
  void Press(int x, int y);
  void DragTo(int x, int y);
  void Release(int x, int y);

  PaneScreen Capture();
  // The tmux server itself, for its options and paste buffers.
  tmuxtest::TmuxServer& Server() { return server_; }
  // Polls the pane until test holds (true) or timeoutMs passed (false).
  bool WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs = 5000);
  bool WaitForText(const std::string& text, int timeoutMs = 5000);
  // The program's exit status once it has ended.
  std::optional<int> WaitForExit(int timeoutMs = 5000);
  // A tmux format expanded for the pane: "#{alternate_on}".
  std::string Query(const std::string& format) { return server_.Query(format); }
  // The process id of the command the pane runs (the pane shell's child), or 0.
  int ProgramPid();
  // The terminal goes away: the server and its pane end, with the program still running.
  void CloseTerminal() { server_.Kill(); }

 private:
  tmuxtest::TmuxServer server_;
  std::string exitFile_;
};

using tmuxtest::AnsiOfPc;
