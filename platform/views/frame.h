#pragma once
// TFrame: the border of a window. It draws the title, the window number, the close icon
// "[■]" at the left and the zoom icon at the right of the top line (only while the window
// is active), the resize corner at the bottom right (active and resizable), a double line
// while the window is active, a single line while it is passive, and the dragging look
// while the window is moved. Subviews with ofFramed get separator lines joined to it. A
// mouse press on the top line drags the window, on the corner resizes it, on the icons
// closes or zooms it.
#include "platform/views/view.h"

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  explicit TFrame(TStream& s);

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);

 private:
  void FrameLine(TDrawBuffer& buf, int y, int n, std::uint8_t color);
  void DrawTopIcons(TDrawBuffer& buf, std::uint16_t colorIcons);
  void DrawTitle(TDrawBuffer& buf, std::uint8_t color);
  void DragWindow(TEvent& event, std::uint8_t mode);
  std::uint8_t frameMode_ = 0;  // which icon is shown pressed while the mouse holds it
};

extern const TStreamRec RFrame;
