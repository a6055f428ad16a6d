/*
 * Runs a libvterm terminal in memory so that tests can compare what it shows. Bytes passed to Feed
 * change the state held in the VTerm, and the read methods query that state afresh on each call,
 * so they reflect everything fed so far.
 */
#include "tests/runtime/vterm_screen.h"

#include <vterm.h>

#include "runtime/cp437.h"

namespace {

// The default test must come first: libvterm sets the default flag on top of an RGB or indexed
// colour, so a default would otherwise come out as -2 or a palette number.
int ColourIndex(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // an RGB colour: never sent by the programs
}

}  // namespace

VtScreen::VtScreen(int columns, int rows) : vt_(vterm_new(rows, columns)), columns_(columns) {
  vterm_set_utf8(vt_, 1);
  vterm_screen_reset(vterm_obtain_screen(vt_), 1);
}

VtScreen::~VtScreen() { vterm_free(vt_); }

void VtScreen::Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

VtCell VtScreen::Cell(int column, int row) const {
  VTermScreenCell cell{};
  // VTermPos takes the row first, the reverse of this method's parameters.
  vterm_screen_get_cell(vterm_obtain_screen(vt_), VTermPos{row, column}, &cell);
  VtCell out;
  // libvterm marks an empty cell with a zero first character.
  out.glyph = cell.chars[0] == 0 ? std::string(" ") : cp437::EncodeUtf8(cell.chars[0]);
  out.fg = ColourIndex(cell.fg, true);
  out.bg = ColourIndex(cell.bg, false);
  out.blink = cell.attrs.blink != 0;
  return out;
}

std::string VtScreen::RowText(int row) const {
  std::string text;
  for (int c = 0; c < columns_; ++c) text += Cell(c, row).glyph;
  return text;
}

int VtScreen::CursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col;
}

int VtScreen::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row;
}
