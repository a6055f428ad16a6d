/*
 * Lets a closed menu react to events and answers the lookups its modal loop needs. HandleEvent
 * turns a press, an Alt letter or cmMenu into DoSelect, which runs the menu in its owner and posts
 * the command chosen; an item's key code posts its command without opening anything. The Disabled
 * flags of plain items copy the command set and are refreshed by UpdateMenu on
 * cmCommandSetChanged, so a command is checked again before it is posted.
 */
#include "platform/menus/menu_view.h"

#include <cctype>

#include "platform/core/keys.h"
#include "platform/menus/menus_const.h"
#include "platform/views/group.h"

namespace {

char HotLetter(const std::string& name) {
  // "E~x~it" gives 'X'; a name with no "~", or with its first one at the very end, gives 0.
  std::size_t i = name.find('~');
  if (i == std::string::npos || i + 1 >= name.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(name[i + 1])));
}

TMenuItem* FindHotKey(TMenuItem* p, std::uint16_t keyCode) {
  for (; p; p = p->Next) {
    if (p->IsSeparator()) continue;
    // A submenu's own KeyCode and Disabled are not consulted; the first match in depth-first order
    // wins.
    if (p->IsSubMenu()) {
      if (TMenuItem* found = FindHotKey(p->SubMenu->Items, keyCode)) return found;
    } else if (!p->Disabled && p->KeyCode != kbNoKey && p->KeyCode == keyCode) {
      return p;
    }
  }
  return nullptr;
}

}  // namespace

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), ParentMenu(parentMenu), Menu(menu) {
  EventMask |= evBroadcast;
}

TMenuView::~TMenuView() {
  // Submenu boxes point into the top view's tree, so a box must not delete its Menu.
  if (!ParentMenu) delete Menu;
}

TPalette* TMenuView::GetPalette() const {
  static TPalette palette(CMenuView);
  return &palette;
}

TMenuItem* TMenuView::FindItem(char ch) {
  // HotLetter gives 0 for a name without a hot letter, so a zero ch would match such items.
  if (!Menu || ch == 0) return nullptr;
  char want = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (TMenuItem* p = Menu->Items; p; p = p->Next)
    if (!p->IsSeparator() && !p->Disabled && HotLetter(p->Name) == want) return p;
  return nullptr;
}

TRect TMenuView::GetItemRect(TMenuItem*) { return TRect(); }

std::uint16_t TMenuView::GetHelpCtx() {
  for (TMenuView* c = this; c; c = c->ParentMenu) {
    if (c->Current && c->Current->HelpCtx != hcNoContext && !c->Current->IsSeparator())
      return c->Current->HelpCtx;
  }
  return HelpCtx;
}

TMenuItem* TMenuView::HotKey(std::uint16_t keyCode) {
  return Menu ? FindHotKey(Menu->Items, keyCode) : nullptr;
}

bool TMenuView::UpdateMenu(TMenu* menu) {
  bool changed = false;
  for (TMenuItem* p = menu ? menu->Items : nullptr; p; p = p->Next) {
    if (p->IsSeparator()) continue;
    if (p->IsSubMenu()) {
      changed |= UpdateMenu(p->SubMenu);
      continue;
    }
    bool enabled = CommandEnabled(p->Command);
    // The two flags have opposite senses, so equal values mean the item is out of date.
    if (p->Disabled == enabled) {
      p->Disabled = !enabled;
      changed = true;
    }
  }
  return changed;
}

void TMenuView::DoSelect(TEvent& event) {
  // The event that opened the menu is seen again by the menu's own loop.
  PutEvent(event);
  std::uint16_t command = Owner ? Owner->ExecView(this) : 0;
  if (command != 0 && CommandEnabled(command)) PutEvent(TEvent::Command(evCommand, command));
  ClearEvent(event);
}

void TMenuView::HandleEvent(TEvent& event) {
  if (!Menu) return;
  switch (event.what) {
    case evMouseDown: DoSelect(event); break;
    case evKeyDown:
      if (FindItem(GetAltChar(event.keyDown.keyCode))) {
        DoSelect(event);
      } else if (TMenuItem* p = HotKey(event.keyDown.keyCode); p && CommandEnabled(p->Command)) {
        PutEvent(TEvent::Command(evCommand, p->Command));
        ClearEvent(event);
      }
      break;
    case evCommand:
      if (event.message.command == cmMenu) DoSelect(event);
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged && UpdateMenu(Menu)) DrawView();
      break;
    default: break;
  }
}
