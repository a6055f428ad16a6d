#pragma once
// A program running in a tmux pane of its own server, read back as cells.
#include <string>
#include <vector>

struct PaneCell {
  std::string glyph = " ";
  int fg = -1;  // 0-15, -1 for the default colour
  int bg = -1;
  bool blink = false;
};

using PaneRows = std::vector<std::vector<PaneCell>>;

class TmuxPane {
 public:
  // Starts a private tmux server with an 80 x 25 session that runs `script` with bash,
  // with everything the pane's programs write kept in a log from the script's start.
  explicit TmuxPane(const std::string& script);
  ~TmuxPane();  // ends the server and everything in it
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  void SendKeys(const std::string& keys);
  PaneRows Capture();
  // A tmux format expanded for the pane, e.g. "#{cursor_x},#{cursor_y}".
  std::string Query(const std::string& format);
  // The bytes written to the pane so far.
  std::string Log() const;

 private:
  std::string Tmux(const std::vector<std::string>& args);

  std::string socket_;
  std::string scriptFile_;
  std::string logFile_;
};

// The glyphs of row r, columns from `first` (0-based) for `count` cells.
std::string RowText(const PaneRows& rows, int r, int first = 0, int count = 80);
