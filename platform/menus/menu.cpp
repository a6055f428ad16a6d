/*
 * Builds linked menu and status line structures from the back: each item builder gets the finished
 * rest of the chain as next and returns the new head. NewItem and NewSubMenu return next unchanged
 * when they refuse an entry, so nested calls still give an unbroken chain. Deleting the head of a
 * menu chain frees the items after it and their submenus.
 */
#include "platform/menus/menu.h"

#include "platform/menus/menus_const.h"
#include "platform/views/view.h"

namespace {

// The limit counts bytes, "~" marks included; a shorter text is copied whole.
std::string Cut(std::string_view text) {
  return std::string(text.substr(0, static_cast<std::size_t>(maxMenuTextLength)));
}

}  // namespace

TMenuItem::~TMenuItem() {
  delete SubMenu;
  // Long menus are deleted item by item rather than by recursion down the chain.
  TMenuItem* p = Next;
  while (p) {
    TMenuItem* next = p->Next;
    // Cutting the link keeps p's destructor from deleting the rest of the chain, which next still
    // points into.
    p->Next = nullptr;
    delete p;
    p = next;
  }
}

TMenuItem* NewItem(std::string_view name, std::string_view param, std::uint16_t keyCode,
                   std::uint16_t command, std::uint16_t helpCtx, TMenuItem* next) {
  if (name.empty() || command == 0) return next;
  auto* item = new TMenuItem;
  item->Next = next;
  item->Name = Cut(name);
  item->Command = command;
  item->Disabled = !TView::CommandEnabled(command);
  item->KeyCode = keyCode;
  item->HelpCtx = helpCtx;
  item->Param = Cut(param);
  return item;
}

// The name stays empty, which is what marks a separator.
TMenuItem* NewLine(TMenuItem* next) {
  auto* item = new TMenuItem;
  item->Next = next;
  return item;
}

TMenuItem* NewSubMenu(std::string_view name, std::uint16_t helpCtx, TMenu* subMenu,
                      TMenuItem* next) {
  if (name.empty() || !subMenu) {
    // The call has taken over subMenu, so a refused entry must free it; when subMenu is null the
    // delete does nothing.
    delete subMenu;
    return next;
  }
  auto* item = new TMenuItem;
  item->Next = next;
  item->Name = Cut(name);
  item->HelpCtx = helpCtx;
  item->SubMenu = subMenu;
  return item;
}

TMenu* NewMenu(TMenuItem* items) { return new TMenu(items); }

TStatusDef* NewStatusDef(std::uint16_t min, std::uint16_t max, TStatusItem* items,
                         TStatusDef* next) {
  auto* def = new TStatusDef;
  def->Next = next;
  def->Min = min;
  def->Max = max;
  def->Items = items;
  return def;
}

TStatusItem* NewStatusKey(std::string_view text, std::uint16_t keyCode, std::uint16_t command,
                          TStatusItem* next) {
  auto* item = new TStatusItem;
  item->Next = next;
  item->Text = std::string(text);
  item->KeyCode = keyCode;
  item->Command = command;
  return item;
}
