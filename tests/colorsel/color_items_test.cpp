/*
 * Checks the builders of the linked item and group lists, and the colorsel functions that count
 * and look up their nodes. A builder returns a raw pointer to the head of a chain and takes the
 * chain to follow as its last argument, so nested calls read in list order. Each node owns the
 * next, and a group also owns its items, so a test holds just the head in a unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/colorsel/color_items.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Walks the chain through borrowed pointers, leaving ownership with the caller; a null head gives
// an empty result.
Entries Flatten(const TColorItem* items) {
  Entries out;
  for (; items; items = items->Next.get()) out.emplace_back(items->Name, items->Index);
  return out;
}

TEST(ColorItems, WindowItemsByPalette) {
  const char* names[] = {"Frame passive",   "Frame active",     "Frame icons",
                         "Scroll bar page", "Scroll bar icons", "Normal text"};
  // The names keep their order in each palette and only the first index moves: palette 1 runs from
  // 16 to 21.
  const struct {
    int palette;
    int first;
  } cases[] = {{0, 8}, {1, 16}, {2, 24}};
  for (const auto& c : cases) {
    std::unique_ptr<TColorItem> items(WindowColorItems(c.palette));
    Entries expected;
    for (int i = 0; i < 6; ++i) expected.emplace_back(names[i], c.first + i);
    EXPECT_EQ(Flatten(items.get()), expected) << "palette " << c.palette;
  }
}

TEST(ColorItems, DialogItemsByPalette) {
  const char* names[] = {
      "Frame/background", "Frame icons",    "Scroll bar page",  "Scroll bar icons",
      "Static text",      "Label normal",   "Label selected",   "Label shortcut",
      "Button normal",    "Button default", "Button selected",  "Button disabled",
      "Button shortcut",  "Button shadow",  "Cluster normal",   "Cluster selected",
      "Cluster shortcut", "Input normal",   "Input selected",   "Input arrow",
      "History button",   "History sides",  "History bar page", "History bar icons",
      "List normal",      "List focused",   "List selected",    "List divider",
      "Information pane"};
  // The first indexes do not rise with the palette number: palette 2 has the lowest block, 33 to
  // 61, below 65 to 93 and 97 to 125.
  const struct {
    int palette;
    int first;
  } cases[] = {{0, 65}, {1, 97}, {2, 33}};
  for (const auto& c : cases) {
    std::unique_ptr<TColorItem> items(DialogColorItems(c.palette));
    Entries expected;
    for (int i = 0; i < 29; ++i) expected.emplace_back(names[i], c.first + i);
    EXPECT_EQ(Flatten(items.get()), expected) << "palette " << c.palette;
  }
  std::unique_ptr<TColorItem> gray(DialogColorItems(2));
  EXPECT_EQ(colorsel::ItemAt(gray.get(), 28)->Index, 61);  // "Information pane" is entry 61
}

TEST(ColorItems, BuildersAppendWhatFollows) {
  std::unique_ptr<TColorItem> calendar(WindowColorItems(1, ColorItem("Current day", 22)));
  const Entries flat = Flatten(calendar.get());
  ASSERT_EQ(flat.size(), 7u);
  EXPECT_EQ(flat.back(), (std::pair<std::string, int>{"Current day", 22}));

  // An unknown palette number adds nothing of its own.
  std::unique_ptr<TColorItem> tail(DialogColorItems(7, ColorItem("Only", 3)));
  EXPECT_EQ(Flatten(tail.get()), (Entries{{"Only", 3}}));
  // With nothing of its own and no chain to follow, the result is null, which callers must accept
  // as an empty list.
  EXPECT_EQ(WindowColorItems(-1), nullptr);
}

TEST(ColorItems, GroupsChainAndLookUp) {
  std::unique_ptr<TColorGroup> groups(
      ColorGroup("Desktop", ColorItem("Color", 1),
                 ColorGroup("Menus", ColorItem("Normal", 2, ColorItem("Disabled", 3)),
                            ColorGroup("Editor", WindowColorItems(0)))));
  EXPECT_EQ(colorsel::GroupCount(groups.get()), 3);
  EXPECT_EQ(colorsel::GroupCount(nullptr), 0);
  TColorGroup* menus = colorsel::GroupAt(groups.get(), 1);
  ASSERT_NE(menus, nullptr);
  EXPECT_EQ(menus->Name, "Menus");
  EXPECT_EQ(colorsel::ItemCount(menus->Items.get()), 2);
  EXPECT_EQ(colorsel::ItemAt(menus->Items.get(), 1)->Name, "Disabled");
  // Positions count from 0, so in a list of two items 2 is the first one past the end; a negative
  // position gives null as well.
  EXPECT_EQ(colorsel::ItemAt(menus->Items.get(), 2), nullptr);
  EXPECT_EQ(colorsel::ItemAt(menus->Items.get(), -1), nullptr);
  EXPECT_EQ(colorsel::GroupAt(groups.get(), 3), nullptr);
}

TEST(ColorItems, LongChainsAreFreedWithoutDeepRecursion) {
  TColorItem* head = nullptr;
  // Each call puts a new node in front and hands it the old head, so only the last pointer may be
  // given to an owner.
  for (int i = 0; i < 200000; ++i) head = ColorItem("x", 1, head);
  std::unique_ptr<TColorItem> owned(head);
  EXPECT_EQ(colorsel::ItemCount(owned.get()), 200000);
  owned.reset();  // a recursive destructor would overflow the stack here
}

}  // namespace
