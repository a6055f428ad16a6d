/*
 * Paints one row from the stored position, modified flag and active state. SetValue and SetState
 * update these first and then call DrawView, so Draw keeps nothing between calls.
 */
#include "platform/editors/indicator.h"

#include <string>

#include "platform/core/format_str.h"
#include "platform/editors/editors_const.h"

namespace {
constexpr std::uint8_t kDoubleLine = 0xCD;
constexpr std::uint8_t kSingleLine = 0xC4;
// The column the ':' between line and column stands in, so the figures grow outwards.
constexpr int kColonColumn = 8;
}  // namespace

const TStreamRec RIndicator{otIndicator, "TIndicator", &TIndicator::Build};

TObject* TIndicator::Build(TStream& s) { return new TIndicator(s); }

const TStreamRec* TIndicator::GetStreamRec() const { return &RIndicator; }

// Both the top and bottom edges follow the owner's bottom edge, so a resize moves the row without
// stretching it.
TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { GrowMode = gfGrowLoY | gfGrowHiY; }

TIndicator::TIndicator(TStream& s) : TView(s) {}

void TIndicator::Draw() {
  bool active = (State & sfActive) != 0;
  std::uint8_t color = static_cast<std::uint8_t>(GetColor(active ? 1 : 2));
  TDrawBuffer b;
  b.MoveChar(0, active ? kDoubleLine : kSingleLine, color, Size.x);
  // Must come after the fill, which would overwrite column 0.
  if (Modified) b.PutChar(0, modifiedMark);
  std::string text = FormatStr(" %d:%d ", Location.y + 1, Location.x + 1);
  std::size_t colon = text.find(':');
  b.MoveStr(kColonColumn - static_cast<int>(colon), text, color);
  WriteLine(0, 0, Size.x, 1, b);
}

TPalette* TIndicator::GetPalette() const {
  static TPalette palette(CIndicator);
  return &palette;
}

void TIndicator::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfDragging)) DrawView();
}

void TIndicator::SetValue(TPoint location, bool modified) {
  // An unchanged position and flag cost no redraw.
  if (location == Location && modified == Modified) return;
  Location = location;
  Modified = modified;
  DrawView();
}
