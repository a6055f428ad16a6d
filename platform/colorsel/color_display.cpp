/*
 * Paints a sample in one attribute byte that belongs to someone else and edits that byte in place.
 * SetColor announces the attribute to the owner's views; their foreground and background
 * broadcasts come back through HandleEvent. The byte must outlive its use here or be replaced by
 * another SetColor.
 */
#include "platform/colorsel/color_display.h"

#include "platform/colorsel/colorsel_const.h"
#include "platform/views/group.h"

TColorDisplay::TColorDisplay(const TRect& bounds, std::string_view text)
    : TView(bounds), text_(text) {
  EventMask |= evBroadcast;
}

void TColorDisplay::SetColor(std::uint8_t* color) {
  color_ = color;
  if (color_) Message(Owner, evBroadcast, cmColorSet, static_cast<std::intptr_t>(*color_));
  DrawView();
}

TPalette* TColorDisplay::GetPalette() const {
  static TPalette palette(CColorDisplay);
  return &palette;
}

void TColorDisplay::Draw() {
  // With no entry to show, the view's own palette supplies the colour and the text is left out.
  const std::uint8_t attr = color_ ? *color_ : static_cast<std::uint8_t>(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', attr, Size.x);
  // The text's length is the loop's step, so an empty text would never end it.
  if (color_ && !text_.empty())
    for (int x = 0; x < Size.x; x += static_cast<int>(text_.size())) b.MoveStr(x, text_, attr);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TColorDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evBroadcast || !color_) return;
  // The foreground is the low four bits and the background the high four: background 4 turns 0x1E
  // into 0x4E.
  const auto value = static_cast<std::uint8_t>(event.message.infoLong & 0x0F);
  if (event.message.command == cmColorForegroundChanged) {
    *color_ = static_cast<std::uint8_t>((*color_ & 0xF0) | value);
    DrawView();
  } else if (event.message.command == cmColorBackgroundChanged) {
    *color_ = static_cast<std::uint8_t>((*color_ & 0x0F) | (value << 4));
    DrawView();
  }
}
