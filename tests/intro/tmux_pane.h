#pragma once
// A program running in a tmux pane of its own server, read back as cells.
#include <string>
#include <vector>

#include "tests/support/pane_screen.h"
#include "tests/support/tmux_server.h"

class TmuxPane {
 public:
  // Starts a private tmux server with an 80 x 25 session that runs `script` with bash,
  // with everything the pane's programs write kept in a log from the script's start.
  explicit TmuxPane(const std::string& script);
  ~TmuxPane();  // ends the server and everything in it
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  void SendKeys(const std::string& keys);
  PaneScreen Capture();
  // A tmux format expanded for the pane, e.g. "#{cursor_x},#{cursor_y}".
  std::string Query(const std::string& format);
  // The bytes written to the pane so far.
  std::string Log() const;

 private:
  tmuxtest::TmuxServer server_;
  std::string scriptFile_;
  std::string logFile_;
};
