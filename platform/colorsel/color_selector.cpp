/*
 * Shows a grid of colours and turns keys and mouse into a choice. Both input paths end in
 * ChooseColor, which stores the colour, redraws and then broadcasts through the owner. A
 * cmColorSet broadcast sets Color directly instead, so following the edited attribute sends
 * nothing back.
 */
#include "platform/colorsel/color_selector.h"

#include "platform/core/keys.h"
#include "platform/views/group.h"

namespace {

constexpr int kPerRow = 4;
constexpr int kCellWidth = 3;

std::uint8_t MarkAttr(int c) {
  // The mark on black would be black on black.
  return c == 0 ? 0x70 : static_cast<std::uint8_t>(c);
}

}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, TColorSel selType)
    : TView(bounds), SelType(selType) {
  // ofFirstClick lets the click that selects the view choose a colour too; evBroadcast must be in
  // the mask for cmColorSet to arrive.
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evBroadcast;
  ShowCursor();
}

TPalette* TColorSelector::GetPalette() const {
  static TPalette palette(CColorSelector);
  return &palette;
}

void TColorSelector::Draw() {
  const auto blank = static_cast<std::uint8_t>(GetColor(1));
  for (int row = 0; row < Size.y; ++row) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', blank, Size.x);
    for (int col = 0; col < kPerRow; ++col) {
      const int c = row * kPerRow + col;
      if (c >= ColorCount()) break;
      // The colour number serves as the attribute, colour c on black, and the full block shows
      // only that foreground.
      b.MoveChar(col * kCellWidth, colorSelectorBlock, static_cast<std::uint8_t>(c), kCellWidth);
      if (c == Color) {
        b.PutChar(col * kCellWidth + 1, colorSelectorMark);
        b.PutAttribute(col * kCellWidth + 1, MarkAttr(c));
      }
    }
    WriteLine(0, row, Size.x, 1, b);
  }
  SetCursor((Color % kPerRow) * kCellWidth + 1, Color / kPerRow);
}

int TColorSelector::ColorAt(TPoint local) const {
  if (local.x < 0 || local.y < 0 || local.x >= kPerRow * kCellWidth) return -1;
  const int c = local.y * kPerRow + local.x / kCellWidth;
  return c < ColorCount() ? c : -1;
}

void TColorSelector::ChooseColor(int c) {
  if (c < 0 || c >= ColorCount()) return;
  Color = static_cast<std::uint8_t>(c);
  DrawView();
  const std::uint16_t command =
      SelType == csForeground ? cmColorForegroundChanged : cmColorBackgroundChanged;
  Message(Owner, evBroadcast, command, static_cast<std::intptr_t>(Color));
}

// Arrows wrap around the grid, so every colour is reachable from every other.
bool TColorSelector::HandleKey(const TEvent& event) {
  const int count = ColorCount();
  int c = Color;
  // Adding count first keeps the dividend from going negative: up from colour 1 of 16 is (1 + 16 -
  // 4) % 16 = 13, and down from 13 is 1 again.
  switch (event.keyDown.keyCode) {
    case kbLeft: c = (c + count - 1) % count; break;
    case kbRight: c = (c + 1) % count; break;
    case kbUp: c = (c + count - kPerRow) % count; break;
    case kbDown: c = (c + kPerRow) % count; break;
    default: return false;
  }
  ChooseColor(c);
  return true;
}

void TColorSelector::TrackMouse(TEvent& event) {
  do {
    const int c = ColorAt(MakeLocal(event.mouse.where));
    // Moves inside one cell broadcast nothing, and outside the grid the last colour stays.
    if (c >= 0 && c != Color) ChooseColor(c);
  } while (MouseEvent(event, evMouseMove));
}

void TColorSelector::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (HandleKey(event)) ClearEvent(event);
      break;
    case evBroadcast:
      if (event.message.command == cmColorSet) {
        const auto attr = static_cast<std::uint8_t>(event.message.infoLong);
        // 0x9E gives foreground 14 and background 1; the top bit is masked off because there are
        // only 8 backgrounds.
        Color = SelType == csForeground ? (attr & 0x0F) : ((attr >> 4) & 0x07);
        DrawView();
      }
      break;
    default: break;
  }
}
