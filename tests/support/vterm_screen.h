#pragma once
// A real terminal emulator in memory: feed it the bytes a program wrote, read back the
// cells, the cursor, how many lines scrolled off the top and what it answered.
#include <cstdint>
#include <string>
#include <string_view>

typedef struct VTerm VTerm;

struct VtCell {
  char32_t ch = U' ';       // the first code point; 0 in the right half of a wide character
  std::string glyph = " ";  // every code point of the cell in UTF-8 ("" in a right half)
  int fg = -1;              // palette index, -1 for the terminal's default, -2 for an RGB colour
  int bg = -1;
  std::uint32_t fgRgb = 0;  // the RGB colour's 0xRRGGBB where fg is -2
  std::uint32_t bgRgb = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool erased = false;  // blanked by an erase, insert or delete, never written
};

class VtScreen {
 public:
  VtScreen(int width, int height, bool utf8 = true);
  ~VtScreen();
  VtScreen(const VtScreen&) = delete;
  VtScreen& operator=(const VtScreen&) = delete;

  void Feed(std::string_view bytes);
  // The terminal resized, as libvterm does it: the cells of the top-left part kept, the new
  // ones blank (lines go up only to keep the cursor in view).
  void Resize(int width, int height);
  // Switches to the alternate screen, which this emulator keeps from its top on a resize
  // that loses rows (its main screen keeps the bottom rows that are not blank).
  void UseAlternateScreen();
  // What the emulator sent back since the last call: its answers to requests (a cursor
  // position report, for one).
  std::string TakeReplies();
  VtCell Cell(int x, int y) const;
  std::string RowText(int y) const;  // the glyphs of a row, trailing blanks kept
  int CursorX() const;
  int CursorY() const;
  bool CursorVisible() const { return cursorVisible_; }
  int ScrolledLines() const { return scrolledLines_; }

 private:
  struct Callbacks;
  VTerm* vt_;
  int width_;
  bool cursorVisible_ = true;
  int scrolledLines_ = 0;
};
