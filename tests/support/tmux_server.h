#pragma once
// A private tmux server (its own socket, no configuration file) holding one session, driven
// by tmux commands run as child processes.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/pane_screen.h"

namespace tmuxtest {

bool TmuxInstalled();

// Polls done every stepMs until it holds (true) or timeoutMs have passed (false); done is
// tried once more after the time is up, so a slow last step still counts.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs, int stepMs = 20);

class TmuxServer {
 public:
  // socketPrefix names the socket, made unique by the process and a counter.
  explicit TmuxServer(const std::string& socketPrefix);
  ~TmuxServer() { Kill(); }
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  // command: one shell command line, or a program and its arguments.
  void StartSession(int width, int height, const std::vector<std::string>& command);

  struct Outcome {
    int status = -1;  // tmux's exit status; -1 when it could not be run
    std::string output;
  };
  Outcome Run(const std::vector<std::string>& args);
  std::string Output(const std::vector<std::string>& args) { return Run(args).output; }

  void SendKey(const std::string& tmuxKeyName);  // "F10", "M-x", "Enter"
  void SendText(const std::string& text);        // typed as it is
  void SendBytes(const std::string& bytes);      // raw input, e.g. a mouse report
  // The left button at a cell (0-based), as SGR mouse reports: a press and release, or
  // each step of a drag on its own (press, movements with the button held, release).
  void Click(int x, int y);
  void Press(int x, int y);
  void DragTo(int x, int y);
  void Release(int x, int y);
  // A tmux format expanded for the pane, trailing newlines dropped: "#{pane_width}".
  std::string Query(const std::string& format);
  std::string CaptureText();            // the glyphs only
  std::string CaptureWithAttributes();  // with the SGR sequences of each cell's colours
  PaneScreen Capture();                 // the cells and colours, at the pane's size now
  void Resize(int width, int height);
  bool HasSession();
  // Ends the server and everything running in it; once is enough.
  void Kill();

 private:
  std::string socket_;
  bool killed_ = false;
};

}  // namespace tmuxtest
