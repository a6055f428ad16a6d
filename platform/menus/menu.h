#pragma once
// Menu trees and status line definitions as data, and their builders. An item owns what
// follows it (Next) and its submenu; a menu owns its items; a status definition owns its
// keys and the definitions after it. The builders chain: NewItem(..., NewItem(..., nullptr)).
#include <cstdint>
#include <string>
#include <string_view>

struct TMenu;

struct TMenuItem {
  TMenuItem() = default;
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;
  ~TMenuItem();

  TMenuItem* Next = nullptr;
  std::string Name;           // "~" marks the hot letter; empty for a separator line
  std::uint16_t Command = 0;  // 0 for a submenu or a separator
  bool Disabled = false;
  std::uint16_t KeyCode = 0;  // works without opening the menu; 0 for none
  std::uint16_t HelpCtx = 0;
  std::string Param;         // the key text shown at the right
  TMenu* SubMenu = nullptr;  // owned; non-null makes the item a submenu

  bool IsSeparator() const { return Name.empty(); }
  bool IsSubMenu() const { return SubMenu != nullptr; }
};

struct TMenu {
  explicit TMenu(TMenuItem* items = nullptr) : Items(items), Default(items) {}
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;
  ~TMenu() { delete Items; }

  TMenuItem* Items;    // owned
  TMenuItem* Default;  // the item highlighted when the menu opens
};

struct TStatusItem {
  TStatusItem() = default;
  TStatusItem(const TStatusItem&) = delete;
  TStatusItem& operator=(const TStatusItem&) = delete;
  ~TStatusItem() { delete Next; }

  TStatusItem* Next = nullptr;
  std::string Text;  // "~" highlights; empty: the key works but is not shown
  std::uint16_t KeyCode = 0;
  std::uint16_t Command = 0;
};

struct TStatusDef {
  TStatusDef() = default;
  TStatusDef(const TStatusDef&) = delete;
  TStatusDef& operator=(const TStatusDef&) = delete;
  ~TStatusDef() {
    delete Items;
    delete Next;
  }

  TStatusDef* Next = nullptr;
  std::uint16_t Min = 0;  // the help contexts Min..Max (inclusive) show these items
  std::uint16_t Max = 0;
  TStatusItem* Items = nullptr;  // owned
};

// An item; dropped (next is returned in its place) when name is empty or command is 0.
// The item starts disabled when its command is disabled now. Texts are cut to 31
// characters.
TMenuItem* NewItem(std::string_view name, std::string_view param, std::uint16_t keyCode,
                   std::uint16_t command, std::uint16_t helpCtx, TMenuItem* next);
// A separator line.
TMenuItem* NewLine(TMenuItem* next);
// An item that opens subMenu; dropped (with subMenu disposed) when name is empty.
TMenuItem* NewSubMenu(std::string_view name, std::uint16_t helpCtx, TMenu* subMenu,
                      TMenuItem* next);
TMenu* NewMenu(TMenuItem* items);
TStatusDef* NewStatusDef(std::uint16_t min, std::uint16_t max, TStatusItem* items,
                         TStatusDef* next);
// A status key. An empty text is kept: the key works but is not drawn.
TStatusItem* NewStatusKey(std::string_view text, std::uint16_t keyCode, std::uint16_t command,
                          TStatusItem* next);

// The framework's hidden status keys, followed by next: Alt+X cmQuit, F10 cmMenu, Alt+F3
// cmClose, F5 cmZoom, Ctrl+F5 cmResize, F6 cmNext.
TStatusItem* StdStatusKeys(TStatusItem* next);

// The standard items, each list followed by next: New, Open... F3, Save F2, Save as, Save
// all, a line, Change dir, DOS shell, Exit Alt+X; Undo, a line, Cut, Copy, Paste, Clear;
// Tile, Cascade, Close all, a line, Size/Move, Zoom, Next, Previous, Close.
TMenuItem* StdFileMenuItems(TMenuItem* next);
TMenuItem* StdEditMenuItems(TMenuItem* next);
TMenuItem* StdWindowMenuItems(TMenuItem* next);
