#pragma once
// The colour groups and items the colour dialog edits, and their builders. A list is a
// chain through Next; each link owns the rest of its chain, so deleting the head of a
// chain deletes all of it (and a group its items).
//
//   ColorGroup("Desktop", ColorItem("Color", 1),
//   ColorGroup("Menus", ColorItem("Normal", 2, ColorItem("Disabled", 3)), ...))
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct TColorItem {
  TColorItem(std::string_view name, std::uint8_t index, TColorItem* next);
  ~TColorItem();
  TColorItem(const TColorItem&) = delete;
  TColorItem& operator=(const TColorItem&) = delete;

  std::string Name;
  std::uint8_t Index;  // the entry of the palette being edited (1-based)
  std::unique_ptr<TColorItem> Next;
};

struct TColorGroup {
  TColorGroup(std::string_view name, TColorItem* items, TColorGroup* next);
  ~TColorGroup();
  TColorGroup(const TColorGroup&) = delete;
  TColorGroup& operator=(const TColorGroup&) = delete;

  std::string Name;
  std::uint8_t Index = 0;  // the item last focused in this group (0-based)
  std::unique_ptr<TColorItem> Items;
  std::unique_ptr<TColorGroup> Next;
};

// Each builder takes ownership of the chains it is given and hands back an owned head.
TColorItem* ColorItem(std::string_view name, std::uint8_t index, TColorItem* next = nullptr);
TColorGroup* ColorGroup(std::string_view name, TColorItem* items, TColorGroup* next = nullptr);

// The six items of a window palette ("Frame passive" ... "Normal text") followed by next.
// palette: 0 blue (entries 8-13), 1 cyan (16-21), 2 gray (24-29); any other number gives
// just next.
TColorItem* WindowColorItems(int palette, TColorItem* next = nullptr);
// The 29 items of a dialog palette ("Frame/background" ... "Information pane") followed
// by next. palette: 0 blue (entries 65-93), 1 cyan (97-125), 2 gray (33-61); any other
// number gives just next.
TColorItem* DialogColorItems(int palette, TColorItem* next = nullptr);

namespace colorsel {

// The number of links of a chain.
int ItemCount(const TColorItem* items);
int GroupCount(const TColorGroup* groups);
// The link at a 0-based position, or nullptr outside the chain.
const TColorItem* ItemAt(const TColorItem* items, int index);
TColorGroup* GroupAt(TColorGroup* groups, int index);

}  // namespace colorsel
