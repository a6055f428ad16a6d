/*
 * Builds chains of palette groups and items, and counts and indexes them. The builders return raw
 * heads that already own what follows, so a chain is put together from its tail, the finished rest
 * being passed on as next. Counting and lookup only borrow the links.
 */
#include "platform/colorsel/color_items.h"

#include <array>
#include <cstddef>

#include "platform/colorsel/colorsel_const.h"

namespace {

// clang-format off
constexpr std::array<const char*, 6> kWindowItemNames = {
    "Frame passive",   "Frame active",     "Frame icons",
    "Scroll bar page", "Scroll bar icons", "Normal text"};
// clang-format on
constexpr std::array<std::uint8_t, 3> kWindowFirstEntry = {8, 16, 24};

// Order matters: a name's position is its offset from the palette's first entry. Static text, at
// position 4, is entry 69 in the blue palette (65 + 4).
constexpr std::array<const char*, 29> kDialogItemNames = {
    "Frame/background", "Frame icons",    "Scroll bar page",  "Scroll bar icons",
    "Static text",      "Label normal",   "Label selected",   "Label shortcut",
    "Button normal",    "Button default", "Button selected",  "Button disabled",
    "Button shortcut",  "Button shadow",  "Cluster normal",   "Cluster selected",
    "Cluster shortcut", "Input normal",   "Input selected",   "Input arrow",
    "History button",   "History sides",  "History bar page", "History bar icons",
    "List normal",      "List focused",   "List selected",    "List divider",
    "Information pane"};
// Subscripted by palette number, so the order is blue, cyan, gray, not ascending.
constexpr std::array<std::uint8_t, 3> kDialogFirstEntry = {65, 97, 33};

// Links from the last name back, since each new item takes over the rest. With six names and first
// = 8, Normal text gets 13 and precedes next; Frame passive gets 8 and becomes the head.
template <std::size_t N>
TColorItem* NumberedItems(const std::array<const char*, N>& names, std::uint8_t first,
                          TColorItem* next) {
  TColorItem* head = next;
  for (std::size_t i = N; i-- > 0;)
    head = ColorItem(names[i], static_cast<std::uint8_t>(first + i), head);
  return head;
}

bool KnownPalette(int palette) { return palette >= cpBluePalette && palette <= cpGrayPalette; }

// Chains are unlinked one link at a time so a long chain never recurses deeply.
template <class T>
void DeleteChain(std::unique_ptr<T>& next) {
  while (next) next = std::move(next->Next);
}

}  // namespace

TColorItem::TColorItem(std::string_view name, std::uint8_t index, TColorItem* next)
    : Name(name), Index(index), Next(next) {}

// Each step detaches the successor before the old link dies, so that link's own destructor finds
// Next empty and stops.
TColorItem::~TColorItem() { DeleteChain(Next); }

TColorGroup::TColorGroup(std::string_view name, TColorItem* items, TColorGroup* next)
    : Name(name), Items(items), Next(next) {}

TColorGroup::~TColorGroup() { DeleteChain(Next); }

TColorItem* ColorItem(std::string_view name, std::uint8_t index, TColorItem* next) {
  return new TColorItem(name, index, next);
}

TColorGroup* ColorGroup(std::string_view name, TColorItem* items, TColorGroup* next) {
  return new TColorGroup(name, items, next);
}

TColorItem* WindowColorItems(int palette, TColorItem* next) {
  if (!KnownPalette(palette)) return next;
  return NumberedItems(kWindowItemNames, kWindowFirstEntry[static_cast<std::size_t>(palette)],
                       next);
}

TColorItem* DialogColorItems(int palette, TColorItem* next) {
  if (!KnownPalette(palette)) return next;
  return NumberedItems(kDialogItemNames, kDialogFirstEntry[static_cast<std::size_t>(palette)],
                       next);
}

namespace colorsel {

int ItemCount(const TColorItem* items) {
  int n = 0;
  for (; items; items = items->Next.get()) ++n;
  return n;
}

int GroupCount(const TColorGroup* groups) {
  int n = 0;
  for (; groups; groups = groups->Next.get()) ++n;
  return n;
}

const TColorItem* ItemAt(const TColorItem* items, int index) {
  if (index < 0) return nullptr;
  // Stops at the position or at the chain's end: index 3 in a chain of three leaves items null,
  // which is the answer.
  for (; items && index > 0; --index) items = items->Next.get();
  return items;
}

TColorGroup* GroupAt(TColorGroup* groups, int index) {
  if (index < 0) return nullptr;
  for (; groups && index > 0; --index) groups = groups->Next.get();
  return groups;
}

}  // namespace colorsel
