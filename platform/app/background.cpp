/*
 * Fills the view with a single pattern character and grows with its owner's right and bottom
 * edges. The stream constructor reads what Store writes in the same order, the view's part and
 * then the pattern byte.
 */
#include "platform/app/background.h"

const TStreamRec RBackground{otBackground, "TBackground", &TBackground::Build};

TObject* TBackground::Build(TStream& s) { return new TBackground(s); }

const TStreamRec* TBackground::GetStreamRec() const { return &RBackground; }

TBackground::TBackground(const TRect& bounds, std::uint8_t pattern)
    : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

TBackground::TBackground(TStream& s) : TView(s), Pattern(s.ReadU8()) {}

void TBackground::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU8(Pattern);
}

void TBackground::Draw() {
  TDrawBuffer b;
  // One row is prepared and written to all Size.y rows.
  b.MoveChar(0, Pattern, static_cast<std::uint8_t>(GetColor(1)), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

TPalette* TBackground::GetPalette() const {
  static TPalette palette(CBackground);
  return &palette;
}
