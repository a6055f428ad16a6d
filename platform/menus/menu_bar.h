#pragma once
// TMenuBar: the horizontal menu along the top row; its items open submenus as boxes.
#include "platform/menus/menu_view.h"

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu* menu);
  explicit TMenuBar(TStream& s);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RMenuBar;
