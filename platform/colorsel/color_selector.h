#pragma once
// TColorSelector: a grid of colours, four to a row, each three cells wide: 16 foreground
// colours (csForeground) or 8 background colours (csBackground). The chosen one carries a
// mark. Mouse and arrow keys choose; each change broadcasts cmColorForegroundChanged or
// cmColorBackgroundChanged with the colour in infoLong. A cmColorSet broadcast (an
// attribute in infoLong) sets the colour shown without broadcasting back.
#include <cstdint>

#include "platform/colorsel/colorsel_const.h"
#include "platform/views/view.h"

class TColorSelector : public TView {
 public:
  TColorSelector(const TRect& bounds, TColorSel selType);

  std::uint8_t Color = 0;
  TColorSel SelType;

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // Chooses c (kept inside the selector's colours) and tells the owner.
  void ChooseColor(int c);
  int ColorCount() const { return SelType == csForeground ? 16 : 8; }
  // The colour under a local point, or -1.
  int ColorAt(TPoint local) const;

 private:
  bool HandleKey(const TEvent& event);
  void TrackMouse(TEvent& event);
};
