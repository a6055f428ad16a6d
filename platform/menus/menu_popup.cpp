/*
 * Lets a menu box act on item keys while it runs, and runs such a box modally over an owner. A key
 * that picks an enabled command item is posted as evCommand and then cleared; other events go on
 * to TMenuBox.
 */
#include "platform/menus/menu_popup.h"

#include "platform/core/keys.h"
#include "platform/menus/menus_const.h"
#include "platform/views/group.h"

const TStreamRec RMenuPopup{otMenuPopup, "TMenuPopup", &TMenuPopup::Build};

TObject* TMenuPopup::Build(TStream& s) { return new TMenuPopup(s); }

const TStreamRec* TMenuPopup::GetStreamRec() const { return &RMenuPopup; }

TMenuPopup::TMenuPopup(const TRect& bounds, TMenu* menu) : TMenuBox(bounds, menu, nullptr) {}

TMenuPopup::TMenuPopup(TStream& s) : TMenuBox(s) {}

void TMenuPopup::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && Menu) {
    TMenuItem* p = FindItem(GetAltChar(event.keyDown.keyCode));
    // FindItem looks at this menu's own items only, while HotKey searches its submenus too.
    if (!p) p = HotKey(event.keyDown.keyCode);
    if (p && !p->IsSubMenu() && CommandEnabled(p->Command)) {
      PutEvent(TEvent::Command(evCommand, p->Command));
      ClearEvent(event);
      return;
    }
  }
  TMenuBox::HandleEvent(event);
}

std::uint16_t PopupMenu(TPoint where, TMenu& menu, TGroup* owner) {
  if (!owner || !menu.Items) return 0;
  TRect r(where.x, where.y, owner->Size.x, owner->Size.y);
  auto* popup = new TMenuPopup(r, &menu);
  std::uint16_t command = owner->ExecView(popup);
  // The pop-up has no parent menu, so ~TMenuView would delete the tree.
  popup->Menu = nullptr;  // the caller keeps the menu
  delete popup;
  return command;
}
