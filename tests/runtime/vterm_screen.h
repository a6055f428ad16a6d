#pragma once
// A terminal emulator for the tests: feed it what the program sent, read back the cells.
#include <string>
#include <string_view>

typedef struct VTerm VTerm;

struct VtCell {
  std::string glyph;  // UTF-8; " " for an empty cell
  int fg = -1;        // colour index 0-15, -1 for the terminal's default
  int bg = -1;
  bool blink = false;
};

class VtScreen {
 public:
  VtScreen(int columns, int rows);
  ~VtScreen();
  VtScreen(const VtScreen&) = delete;
  VtScreen& operator=(const VtScreen&) = delete;

  void Feed(std::string_view bytes);
  VtCell Cell(int column, int row) const;
  std::string RowText(int row) const;  // the glyphs of a row, trailing blanks kept
  int CursorColumn() const;
  int CursorRow() const;

 private:
  VTerm* vt_;
  int columns_;
};
