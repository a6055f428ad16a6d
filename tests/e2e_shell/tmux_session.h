#pragma once
// The program running in a pane of a private tmux server, in a directory of the test's, read
// back as cells with their colours.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/pane_cells.h"
#include "tests/support/tmux_server.h"

// glyph, and fg/bg as ANSI colours 0-15 or -1 for the terminal's default.
using PaneCell = tmuxtest::Cell;

class PaneScreen {
 public:
  PaneScreen(std::vector<std::vector<PaneCell>> rows, int width);
  int Height() const { return static_cast<int>(rows_.size()); }
  int Width() const { return width_; }
  const PaneCell& At(int x, int y) const;
  // The glyphs of row y from column x, count cells (to the end of the row by default).
  std::string Row(int y, int x = 0, int count = -1) const;
  // The first row showing text, or -1; the column where it starts.
  int RowOf(const std::string& text) const;
  int ColumnOf(const std::string& text, int row) const;
  bool Shows(const std::string& text) const { return RowOf(text) >= 0; }
  // Rows top..bottom-1, columns left..right-1, joined without blanks: a message wrapped
  // over lines reads as one.
  std::string Squeezed(int left, int top, int right, int bottom) const;
  std::string Dump() const;

 private:
  std::vector<std::vector<PaneCell>> rows_;
  int width_;
};

class TmuxSession {
 public:
  // Runs `command` (a shell command line) in `dir` inside a new width x height session, with
  // TERM=xterm-256color and LANG=C.UTF-8; its exit status is kept when it ends.
  TmuxSession(const std::string& dir, const std::string& command, int width = 80,
              int height = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names ("F3", "M-x", "Escape", "Enter").
  void Keys(std::initializer_list<std::string> keys);
  // Characters typed as they are.
  void Type(const std::string& text);
  // A left click on a cell (0-based column and row).
  void Click(int x, int y);
  void Resize(int width, int height);
  // The steps of a left-button drag at cells (0-based): press, movements held, release.
  void Press(int x, int y);
  void DragTo(int x, int y);
  void Release(int x, int y);

  PaneScreen Capture();
  // Polls the pane until test holds (true) or timeoutMs passed (false).
  bool WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs = 5000);
  bool WaitForText(const std::string& text, int timeoutMs = 5000);
  // The program's exit status once it has ended.
  std::optional<int> WaitForExit(int timeoutMs = 5000);

 private:
  tmuxtest::TmuxServer server_;
  std::string exitFile_;
};

using tmuxtest::AnsiOfPc;
