#pragma once
// The colour text screen's memory as a cell array, and how it reaches the terminal.
//
// 80 x 25 cells of 2 bytes, row after row: the cell of row r, column c (from 0) starts at
// byte 160 r + 2 c, its character (code page 437) first, then its attribute (foreground
// bits 0-3, background 4-6, blink 7).
//
// On the terminal the array sits at the top left; a smaller terminal shows the part that
// fits. Attribute 0x07, the console's normal light grey on black, shows in the terminal's
// own default colours; every other attribute shows as SGR colours (PC colour numbers
// swap red and blue against ANSI; foregrounds 8-15 are the bright colours; the blink bit
// is SGR 5).
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "runtime/cell_painter.h"
#include "runtime/cursor_moves.h"
#include "runtime/rendition.h"

namespace runtime {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kTextRowBytes = 2 * kTextColumns;
inline constexpr int kTextScreenBytes = kTextRowBytes * kTextRows;
inline constexpr std::uint8_t kNormalAttribute = 0x07;

using TextCells = std::array<std::uint8_t, kTextScreenBytes>;

// The program's one text screen (every cell a blank in 0x07 at start).
TextCells& TextScreen();

// A cursor cell, counted from 0.
struct TextCursor {
  int column = 0;
  int row = 0;
};

// Turns the cell array into terminal output, remembering what the terminal shows so that
// each call sends only the cells that changed since the last one.
class TextScreenPainter {
 public:
  // `utf8`: the terminal takes UTF-8; otherwise each character goes out as its ASCII
  // look-alike.
  explicit TextScreenPainter(bool utf8 = true) : utf8_(utf8) {}

  // The bytes that bring the terminal from what it showed to `cells`, with the cursor
  // at `cursor`. The colours of the last cell written stay set: the next frame likely
  // starts in them, and Release gives them back before anything else writes. The first
  // call, and the first after a change of terminal size or Forget, clears the terminal
  // first.
  std::string Paint(std::span<const std::uint8_t, kTextScreenBytes> cells, TextCursor cursor,
                    int terminalColumns, int terminalRows);

  // The terminal was changed by someone else; the next Paint starts from a clear screen.
  void Forget() { known_ = false; }

  // What a line feed does on the terminal now (it depends on the driver's modes).
  void LineFeeds(TLineFeed feed) { feed_ = feed; }

  // The bytes that set the terminal's default colours again, where a Paint left others.
  std::string Release();

 private:
  class Row;
  // Writes the cell as shown_ holds it; in its own colours exactly where `exact`, else
  // where a blank, in whatever foreground is set.
  void PaintCell(TPaintState& state, std::string& out, int row, int column, bool exact);
  TPaintRules Rules() const;

  bool utf8_;
  TLineFeed feed_ = TLineFeed::uncertain;
  TextCells shown_{};
  // The blanks written in a foreground not their own, which shows only under a cursor.
  std::array<bool, kTextColumns * kTextRows> loose_{};
  bool known_ = false;
  int columns_ = 0;
  int rows_ = 0;
  TextCursor terminalCursor_{};
  TRendition pen_;  // the colours the last Paint left set
};

// Paints TextScreen() onto the terminal with the program's one painter.
void ShowTextScreen(TextCursor cursor);

// The terminal was written by someone else (a full-screen program, the shell).
void ForgetShownTextScreen();

// The default colours back on the terminal, before something other than the text screen
// writes to it.
void ReleaseTextScreen();

}  // namespace runtime
