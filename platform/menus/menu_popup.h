#pragma once
// TMenuPopup: a menu box that opens by itself at a place (a context menu); its menu is
// owned by it.
#include "platform/menus/menu_box.h"

class TMenuPopup : public TMenuBox {
 public:
  TMenuPopup(const TRect& bounds, TMenu* menu);
  explicit TMenuPopup(TStream& s);

  // Item key codes are answered while the pop-up runs; Alt+hot letter chooses directly.
  void HandleEvent(TEvent& event) override;

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RMenuPopup;

// Runs menu as a pop-up at where (owner coordinates of owner) and returns the command
// chosen, 0 for none. The menu stays the caller's.
std::uint16_t PopupMenu(TPoint where, TMenu& menu, class TGroup* owner);
