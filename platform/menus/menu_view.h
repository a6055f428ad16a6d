#pragma once
// TMenuView: what the menu bar, menu boxes and pop-ups share: the item under the
// highlight, the modal tracking loop that keys and the mouse drive, hot letters and the
// key codes of items that work while the menu is closed.
#include "platform/menus/menu.h"
#include "platform/views/view.h"

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);
  explicit TMenuView(TStream& s);
  ~TMenuView() override;

  TMenuView* ParentMenu = nullptr;  // the menu that opened this one; not owned
  TMenu* Menu = nullptr;            // owned by the top menu view (ParentMenu == nullptr)
  TMenuItem* Current = nullptr;     // the highlighted item

  // Tracks keys and the mouse until an item is chosen (its command is returned) or the
  // menu is left (0). Opens submenus as boxes.
  std::uint16_t Execute() override;
  // The item whose hot letter is ch (case-insensitive), or nullptr.
  TMenuItem* FindItem(char ch);
  // Where item is drawn, local.
  virtual TRect GetItemRect(TMenuItem* item);
  // The highlighted item's context while the menu is open.
  std::uint16_t GetHelpCtx() override;
  TPalette* GetPalette() const override;
  // A press on the menu, Alt+hot letter, cmMenu (F10) and item key codes; cmCommandSetChanged
  // updates the disabled look.
  void HandleEvent(TEvent& event) override;
  // The enabled item (in this menu tree) whose key code is keyCode, or nullptr.
  TMenuItem* HotKey(std::uint16_t keyCode);
  // The box for a submenu; descendants may give another kind.
  virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  void Store(TStream& s) const override;

 protected:
  bool UpdateMenu(TMenu* menu);  // true when some item's disabled state changed
  // Runs the menu modally in its owner for the event that opened it, and posts the
  // command chosen.
  void DoSelect(TEvent& event);
};

// Writes and reads a menu tree (items, key texts, submenus) as part of a view's form.
void StoreMenu(TStream& s, const TMenu* menu);
TMenu* LoadMenu(TStream& s);
