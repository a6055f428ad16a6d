#pragma once
// A tmux pane's capture as cells with their colours (see pane_cells.h), read the way a
// person reads a screen: rows of glyphs, where a text shows, a region's words.
#include <string>
#include <vector>

#include "tests/support/pane_cells.h"

using PaneCell = tmuxtest::Cell;  // glyph; fg/bg as ANSI colours 0-15, -1 for the default

class PaneScreen {
 public:
  PaneScreen() = default;
  PaneScreen(tmuxtest::CellRows rows, int width);
  int Height() const { return static_cast<int>(rows_.size()); }
  int Width() const { return width_; }
  const PaneCell& At(int x, int y) const;
  // The glyphs of row y from column x, count cells (to the end of the row by default).
  std::string Row(int y, int x = 0, int count = -1) const;
  // The first row showing text, or -1; the column where it starts in a row, or -1.
  int RowOf(const std::string& text) const;
  int ColumnOf(const std::string& text, int row) const;
  // Where text first shows (its first cell), rows top down; {-1, -1} when nowhere.
  struct Place {
    int x = -1, y = -1;
  };
  Place Find(const std::string& text) const;
  bool Shows(const std::string& text) const { return RowOf(text) >= 0; }
  // Rows top..bottom-1, columns left..right-1, joined without blanks: a message wrapped
  // over lines reads as one.
  std::string Squeezed(int left, int top, int right, int bottom) const;
  // Every row, one per line: for a failing test's message.
  std::string Text() const;

 private:
  tmuxtest::CellRows rows_;
  int width_ = 0;
};

// True when the cell shows the PC attribute attr (background without the blink bit).
bool ShowsAttr(const PaneCell& cell, int attr);
