#pragma once
// TMenuBox: a framed vertical menu. The bounds given are adjusted to fit the items (the
// width of the longest label and key text, one row per item) and moved back inside the
// owner when they would stick out.
#include "platform/menus/menu_view.h"

class TMenuBox : public TMenuView {
 public:
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);
  explicit TMenuBox(TStream& s);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);

 private:
  void FrameLine(TDrawBuffer& buf, int n, std::uint16_t color);
};

extern const TStreamRec RMenuBox;
