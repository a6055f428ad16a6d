/*
 * Wraps one libvterm instance: Feed parses bytes into libvterm's own grid, and Cell, RowText and
 * the cursor getters read that grid afresh at each call. Only what the grid can't tell, the
 * cursor's visibility and the count of scrolled lines, is stored here, by callbacks that libvterm
 * runs while it parses.
 */
#include "tests/support/vterm_screen.h"

#include <vterm.h>

#include "runtime/cp437.h"

namespace {

// The default flags are tested first because a default colour also carries an indexed or RGB type
// and would otherwise be reported as that.
int ColorIndex(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // an RGB colour
}

// Red 0x12, green 0x34 and blue 0x56 give 0x123456. Default and indexed colours give 0, so 0 means
// black only where ColorIndex is -2.
std::uint32_t RgbOf(const VTermColor& c, bool foreground) {
  if (ColorIndex(c, foreground) != -2) return 0;
  return static_cast<std::uint32_t>(c.rgb.red) << 16 |
         static_cast<std::uint32_t>(c.rgb.green) << 8 | c.rgb.blue;
}

VTermPos CursorOf(VTerm* vt) {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &pos);
  return pos;
}

}  // namespace

struct VtScreen::Callbacks {
  static int SetTermProp(VTermProp prop, VTermValue* val, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE)
      static_cast<VtScreen*>(user)->cursorVisible_ = val->boolean;
    return 1;
  }
  static int PushLine(int, const VTermScreenCell*, void* user) {
    ++static_cast<VtScreen*>(user)->scrolledLines_;
    return 1;
  }
  // libvterm keeps the pointer to this table, so it must outlive every screen; hence the static.
  static const VTermScreenCallbacks& Table() {
    static const VTermScreenCallbacks table = [] {
      VTermScreenCallbacks t{};
      t.settermprop = &SetTermProp;
      t.sb_pushline = &PushLine;
      return t;
    }();
    return table;
  }
};

VtScreen::VtScreen(int width, int height, bool utf8)
    : vt_(vterm_new(height, width)), width_(width) {
  vterm_set_utf8(vt_, utf8 ? 1 : 0);
  VTermScreen* screen = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen, &Callbacks::Table(), this);
  // The reset comes after the callbacks are set, so the properties it announces already reach this
  // object.
  vterm_screen_reset(screen, 1);
}

VtScreen::~VtScreen() { vterm_free(vt_); }

void VtScreen::Resize(int width, int height) {
  vterm_set_size(vt_, height, width);
  // RowText stops at width_, so it must follow the emulator's width.
  width_ = width;
}

void VtScreen::UseAlternateScreen() {
  // Without this call libvterm ignores the switch sequence fed next.
  vterm_screen_enable_altscreen(vterm_obtain_screen(vt_), 1);
  Feed("\x1b[?1049h");
}

void VtScreen::Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

std::string VtScreen::TakeReplies() {
  std::string replies(vterm_output_get_buffer_current(vt_), '\0');
  // Reading drains libvterm's buffer, so a second call with nothing fed between returns an empty
  // string.
  replies.resize(vterm_output_read(vt_, replies.data(), replies.size()));
  return replies;
}

VtCell VtScreen::Cell(int x, int y) const {
  VTermScreenCell c{};
  vterm_screen_get_cell(vterm_obtain_screen(vt_), VTermPos{y, x}, &c);
  VtCell out;
  out.erased = c.chars[0] == 0;
  if (c.chars[0] == static_cast<std::uint32_t>(-1)) {  // the right half of a wide character
    out.ch = 0;
    out.glyph.clear();
  } else {
    out.ch = out.erased ? U' ' : c.chars[0];
    out.glyph = cp437::EncodeUtf8(out.ch);
    // Combining marks follow the base character and end at the first zero.
    for (int i = 1; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i]; ++i)
      cp437::AppendUtf8(out.glyph, c.chars[i]);
  }
  out.fg = ColorIndex(c.fg, true);
  out.bg = ColorIndex(c.bg, false);
  out.fgRgb = RgbOf(c.fg, true);
  out.bgRgb = RgbOf(c.bg, false);
  out.bold = c.attrs.bold;
  out.blink = c.attrs.blink;
  out.reverse = c.attrs.reverse;
  out.underline = c.attrs.underline != 0;
  return out;
}

std::string VtScreen::RowText(int y) const {
  std::string text;
  for (int x = 0; x < width_; ++x) text += Cell(x, y).glyph;
  return text;
}

int VtScreen::CursorX() const { return CursorOf(vt_).col; }
int VtScreen::CursorY() const { return CursorOf(vt_).row; }
