/*
 * Runs libvterm on the bytes a test feeds in and turns its cells into plain values that can be
 * compared. Cells and the cursor position are read from the library on request, while cursor
 * visibility and the count of lines scrolled off the top are gathered by callbacks during feeding.
 */
#pragma once
// A real terminal emulator in memory for the tests: bytes go in, cells come out.
#include <vterm.h>

#include <cstdint>
#include <string_view>

struct TVtCell {
  char32_t ch = ' ';
  int fg = -1;  // palette index, -1 for the default colour
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool erased = false;  // blanked by an erase, insert or delete, never written
};

class TVtermScreen {
 public:
  TVtermScreen(int width, int height, bool utf8) {
    vt_ = vterm_new(height, width);
    vterm_set_utf8(vt_, utf8 ? 1 : 0);
    screen_ = vterm_obtain_screen(vt_);
    // The library takes plain C function pointers, so the lambdas capture nothing and reach the
    // object through the user pointer.
    callbacks_.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
      if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<TVtermScreen*>(user)->cursorVisible_ = val->boolean;
      return 1;
    };
    callbacks_.sb_pushline = [](int, const VTermScreenCell*, void* user) {
      ++static_cast<TVtermScreen*>(user)->scrolledLines_;
      return 1;
    };
    // The library keeps both pointers, to callbacks_ and to this object, which is why copying is
    // deleted.
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
  }
  ~TVtermScreen() { vterm_free(vt_); }
  TVtermScreen(const TVtermScreen&) = delete;
  TVtermScreen& operator=(const TVtermScreen&) = delete;

  void Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  TVtCell Cell(int x, int y) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &c);
    TVtCell out;
    // A blanked cell holds no character at all, while a written space holds 32.
    out.erased = c.chars[0] == 0;
    out.ch = out.erased ? U' ' : c.chars[0];
    out.fg = ColorIndex(c.fg, true);
    out.bg = ColorIndex(c.bg, false);
    out.bold = c.attrs.bold;
    out.blink = c.attrs.blink;
    out.reverse = c.attrs.reverse;
    out.underline = c.attrs.underline != 0;
    return out;
  }
  int CursorX() const { return Cursor().col; }
  int CursorY() const { return Cursor().row; }
  bool CursorVisible() const { return cursorVisible_; }
  int ScrolledLines() const { return scrolledLines_; }

 private:
  static int ColorIndex(const VTermColor& c, bool fg) {
    // The default test comes first, since a default colour also carries an RGB or indexed value
    // and would otherwise be reported as that.
    if (fg ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    return -2;  // an RGB colour: we never send one
  }
  VTermPos Cursor() const {
    VTermPos p;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
    return p;
  }

  VTerm* vt_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_{};
  bool cursorVisible_ = true;
  int scrolledLines_ = 0;
};
