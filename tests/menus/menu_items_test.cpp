// The menu builders and the standard items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/keys.h"
#include "platform/menus/menu.h"
#include "platform/menus/menus_const.h"
#include "platform/views/view.h"

namespace {

// Holds copies of a menu item's plain fields, so a whole list can be compared with one == and no
// links or addresses take part.
struct Item {
  std::string name, param;
  std::uint16_t key, command, help;
  friend bool operator==(const Item&, const Item&) = default;
};

// Follows Next alone and does not go down into submenus. A null list gives an empty vector. The
// fields are copied, so the result stays valid after the items are deleted, which is still the
// caller's job.
std::vector<Item> Flatten(const TMenuItem* p) {
  std::vector<Item> items;
  for (; p; p = p->Next) items.push_back({p->Name, p->Param, p->KeyCode, p->Command, p->HelpCtx});
  return items;
}

// What Flatten makes of a separator: both texts empty and the three numbers zero.
const Item kLine{"", "", 0, 0, 0};

// Restores the enabled commands a test changes.
class CommandsGuard {
 public:
  // The enabled commands are static state of TView, shared by the tests in this process. Saving
  // them here and restoring them in the destructor also covers a test that an ASSERT ends early.
  CommandsGuard() { TView::GetCommands(saved_); }
  ~CommandsGuard() { TView::SetCommands(saved_); }

 private:
  TCommandSet saved_;
};

}  // namespace

// Keys, commands and help contexts are written as numbers, so a builder whose values drift fails
// here even if its constants drift with it.
TEST(StandardItems, FileEditAndWindowItemsAreTheDocumentedOnes) {
  struct Case {
    TMenuItem* (*build)(TMenuItem*);
    std::vector<Item> want;
  } cases[] = {
      {StdFileMenuItems,
       {{"~N~ew", "", 0, 30, 0xFF01},
        {"~O~pen...", "F3", 0x3D00, 31, 0xFF02},
        {"~S~ave", "F2", 0x3C00, 32, 0xFF03},
        {"S~a~ve as...", "", 0, 33, 0xFF04},
        {"Save a~l~l", "", 0, 34, 0xFF05},
        kLine,
        {"~C~hange dir...", "", 0, 35, 0xFF06},
        {"~D~OS shell", "", 0, 36, 0xFF07},
        {"E~x~it", "Alt+X", 0x2D00, 1, 0xFF08}}},
      {StdEditMenuItems,
       {{"~U~ndo", "", 0x0800, 23, 0xFF10},
        kLine,
        {"Cu~t~", "Shift+Del", 0x0700, 20, 0xFF11},
        {"~C~opy", "Ctrl+Ins", 0x0400, 21, 0xFF12},
        {"~P~aste", "Shift+Ins", 0x0500, 22, 0xFF13},
        {"C~l~ear", "Ctrl+Del", 0x0600, 24, 0xFF14}}},
      {StdWindowMenuItems,
       {{"~T~ile", "", 0, 25, 0xFF20},
        {"C~a~scade", "", 0, 26, 0xFF21},
        {"Cl~o~se all", "", 0, 37, 0xFF22},
        kLine,
        {"~S~ize/Move", "Ctrl+F5", 0x6200, 6, 0xFF23},
        {"~Z~oom", "F5", 0x3F00, 5, 0xFF24},
        {"~N~ext", "F6", 0x4000, 7, 0xFF25},
        {"~P~revious", "Shift+F6", 0x5900, 8, 0xFF26},
        {"~C~lose", "Alt+F3", 0x6A00, 4, 0xFF27}}},
  };
  for (const Case& c : cases) {
    // With nullptr as the tail, the list holds the builder's own items and nothing else.
    TMenuItem* items = c.build(nullptr);
    EXPECT_EQ(Flatten(items), c.want);
    delete items;
  }
}

TEST(StandardItems, TheListGivenIsAppendedAfterTheBuildersOwnItems) {
  TMenuItem* items =
      StdEditMenuItems(NewLine(NewItem("~S~how clipboard", "", 0, 1012, 15, nullptr)));
  std::vector<Item> all = Flatten(items);
  // Six items come from the builder (Undo, a line, Cut, Copy, Paste, Clear) at indexes 0 to 5,
  // then the two given ones at 6 and 7. The size is asserted because the indexing below depends on
  // it.
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[5].name, "C~l~ear");
  EXPECT_EQ(all[6], kLine);
  EXPECT_EQ(all[7], (Item{"~S~how clipboard", "", 0, 1012, 15}));
  delete items;
}

TEST(Builders, ItemsWithoutLabelOrCommandAreDroppedAndTextsCut) {
  TMenuItem* tail = NewItem("~K~eep", "", 0, 1000, 0, nullptr);
  // The inner call has command 0 and returns its next argument, tail; the outer one has no label
  // and returns what it was given, tail again. A dropped item therefore never breaks the chain
  // being built.
  TMenuItem* list = NewItem("", "", 0, 1000, 0, NewItem("~Z~ero", "", 0, 0, 0, tail));
  EXPECT_EQ(list, tail);
  std::string longName(40, 'n');
  TMenuItem* cut = NewItem(longName, std::string(40, 'p'), 0, 1000, 0, list);
  EXPECT_EQ(cut->Name.size(), static_cast<std::size_t>(maxMenuTextLength));
  EXPECT_EQ(cut->Param.size(), static_cast<std::size_t>(maxMenuTextLength));
  TMenu* sub = NewMenu(nullptr);
  // The call takes sub over even though no item is made, so the test must not delete it
  // afterwards.
  EXPECT_EQ(NewSubMenu("", 0, sub, cut), cut);  // dropped, the submenu disposed
  delete cut;
}

TEST(Builders, AnItemStartsDisabledWhenItsCommandIsDisabled) {
  CommandsGuard guard;
  // Disabled is set when an item is built, so the command has to be disabled before the builder
  // runs.
  TView::DisableCommand(cmSave);
  TMenuItem* items = StdFileMenuItems(nullptr);
  for (TMenuItem* p = items; p; p = p->Next) {
    if (p->IsSeparator()) continue;
    EXPECT_EQ(p->Disabled, p->Command == cmSave) << p->Name;
  }
  delete items;
  // Commands above 255 are never disabled.
  TMenuItem* shell = NewItem("~A~bout", "", 0, 1002, 8, nullptr);
  TView::DisableCommand(1002);
  EXPECT_FALSE(shell->Disabled);
  delete shell;
}

TEST(Builders, StatusKeysKeepAnEmptyTextAndTheHiddenStandardKeys) {
  TStatusItem* keys = StdStatusKeys(nullptr);
  struct Want {
    std::uint16_t key, command;
  } want[] = {{kbAltX, cmQuit}, {kbF10, cmMenu},      {kbAltF3, cmClose},
              {kbF5, cmZoom},   {kbCtrlF5, cmResize}, {kbF6, cmNext}};
  TStatusItem* t = keys;
  for (const Want& w : want) {
    // Stops the test before a list that is too short is dereferenced; the check after the loop
    // catches one that is too long.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->Text.empty());
    EXPECT_EQ(t->KeyCode, w.key);
    EXPECT_EQ(t->Command, w.command);
    t = t->Next;
  }
  EXPECT_EQ(t, nullptr);
  delete keys;
}
