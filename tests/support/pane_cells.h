#pragma once
// A tmux pane capture with attributes (capture-pane -p -e) read back as cells.
#include <string>
#include <vector>

namespace tmuxtest {

struct Cell {
  std::string glyph = " ";  // a character with its marks; "" in the right half of a wide one
  int fg = -1;              // terminal colour 0-255 (0-15 for the PC's colours), -1 for the default
  int bg = -1;
  bool blink = false;
};

using CellRows = std::vector<std::vector<Cell>>;

// Exactly height rows of width cells: tmux leaves out trailing blanks in the default
// colours, and the rows a capture lacks are blank.
CellRows ParseCapture(const std::string& text, int width, int height);

// The terminal colour a PC colour (0-15) shows as: the PC puts blue in bit 0, the terminal
// puts red there.
int AnsiOfPc(int pc);

}  // namespace tmuxtest
