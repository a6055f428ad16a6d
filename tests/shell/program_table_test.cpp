// What the program builds from its tables (the registration lists and the accessories'
// records): every stream type number once, every accessory on the first menu and answered
// by the application, every help context of the menus with a topic, and every accessory's
// window back whole after a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "help/help_volume.h"
#include "platform/menus/menu_bar.h"
#include "platform/objects/dos_stream.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/registry.h"
#include "shell/program_windows.h"
#include "shell/register_all.h"
#include "shell/shell_commands.h"
#include "tests/shell/shell_world.h"

namespace {

std::vector<const TStreamRec*> AllRecords() {
  std::vector<const TStreamRec*> all;
  for (TStreamRecList list : ProgramTypeLists()) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Every item of the menu bar, the submenu titles included, separators left out.
std::vector<const TMenuItem*> MenuItemsOf(const TMenu* bar) {
  std::vector<const TMenuItem*> items;
  for (const TMenuItem* title = bar->Items; title; title = title->Next) {
    items.push_back(title);
    for (const TMenuItem* i = title->SubMenu ? title->SubMenu->Items : nullptr; i; i = i->Next)
      if (!i->Name.empty()) items.push_back(i);
  }
  return items;
}

// The stream types of a view and of every view inside it.
void CollectTypes(const TView* v, std::set<const TStreamRec*>& types) {
  types.insert(v->GetStreamRec());
  if (const auto* g = dynamic_cast<const TGroup*>(v))
    for (const TView* p = g->First(); p; p = p->NextView()) CollectTypes(p, types);
}

TEST(ProgramTable, TypeNumbersAreUniqueAcrossTheProgram) {
  std::set<std::uint16_t> seen;
  for (const TStreamRec* rec : AllRecords())
    EXPECT_TRUE(seen.insert(rec->ObjType).second) << rec->ObjType << " " << rec->Name;
}

TEST(ProgramTable, RegistersEveryRecordAndIsSafeToRepeat) {
  ClearRegistrations();
  RegisterAll();
  RegisterAll();
  for (const TStreamRec* rec : AllRecords()) {
    EXPECT_EQ(FindStreamRec(rec->ObjType), rec) << rec->Name;
    EXPECT_NE(rec->Load, nullptr) << rec->Name;
  }
}

TEST(ProgramTable, AccessoryCommandsAndContextsAreTheirsAlone) {
  std::set<std::uint16_t> commands;
  std::set<std::uint16_t> contexts;
  for (const TAccessoryType& a : ProgramAccessories) {
    EXPECT_TRUE(commands.insert(a.Command).second) << a.MenuText;
    EXPECT_GT(a.Command, 255) << a.MenuText << ": a command that could be disabled";
    EXPECT_TRUE(contexts.insert(a.ItemHelp.Number).second) << a.ItemHelp.Name;
    if (a.WindowHelp.Number != a.ItemHelp.Number) {
      EXPECT_TRUE(contexts.insert(a.WindowHelp.Number).second) << a.WindowHelp.Name;
    }
    EXPECT_NE(a.Types, nullptr);
    EXPECT_NE(a.Make, nullptr);
  }
  for (const TNamedContext& c : ShellHelpContexts)
    EXPECT_EQ(contexts.count(c.Number), 0u) << c.Name << " is an accessory's too";
}

class ProgramMenus : public ShellTest {};

TEST_F(ProgramMenus, EveryMenuCommandAppearsOnceAndEveryAccessoryIsOnTheFirstMenu) {
  Start();
  std::set<std::uint16_t> commands;
  for (const TMenuItem* i : MenuItemsOf(MenuBar->Menu))
    if (i->Command != 0) {
      EXPECT_TRUE(commands.insert(i->Command).second) << i->Name;
    }
  const TMenu* first = MenuBar->Menu->Items->SubMenu;
  ASSERT_NE(first, nullptr);
  for (const TAccessoryType& a : ProgramAccessories) {
    const TMenuItem* item = first->Items;
    while (item && item->Command != a.Command) item = item->Next;
    ASSERT_NE(item, nullptr) << a.MenuText;
    EXPECT_EQ(item->Name, a.MenuText);
    EXPECT_EQ(item->HelpCtx, a.ItemHelp.Number) << a.MenuText;
  }
}

// A menu item or a window whose help context has no topic of its own would show the
// general text, or the topic of the next context in the file, instead of its own.
TEST_F(ProgramMenus, EveryHelpContextOfTheMenusAndAccessoriesHasATopic) {
  Start();
  THelpVolume help(
      std::make_unique<TDosStream>(std::string(DRAVLEX_BINARY_DIR) + "/KLVHELP.HLP", stOpenRead));
  ASSERT_TRUE(help.GetStream().Ok());
  const TContextTable& table = *help.GetTable();
  const auto begin = table.GetContexts().begin();
  const auto end = begin + table.GetEntryCount();
  const auto hasTopic = [&](std::uint16_t c) { return std::find(begin, end, c) != end; };
  for (const TMenuItem* i : MenuItemsOf(MenuBar->Menu))
    EXPECT_TRUE(hasTopic(i->HelpCtx)) << i->Name << " " << i->HelpCtx;
  for (const TAccessoryType& a : ProgramAccessories)
    EXPECT_TRUE(hasTopic(a.WindowHelp.Number)) << a.WindowHelp.Name;
}

TEST_F(ProgramMenus, EveryAccessoryCommandOpensANewWindowOfItsKind) {
  Start();
  for (const TAccessoryType& a : ProgramAccessories) {
    SCOPED_TRACE(std::string(a.MenuText));
    const std::unique_ptr<TWindow> sample(a.Make());
    for (int n = 0; n < 2; ++n) {
      TView* before = DeskTop->Current;
      TEvent e = TEvent::Command(evCommand, a.Command);
      App().HandleEvent(e);
      EXPECT_EQ(e.what, evNothing) << "the command was left unhandled";
      ASSERT_NE(DeskTop->Current, before);
      EXPECT_EQ(typeid(*DeskTop->Current), typeid(*sample));
      EXPECT_EQ(DeskTop->Current->HelpCtx, a.WindowHelp.Number);
    }
  }
}

// Each accessory's window goes through Put and Get as the desktop file does: the same kind
// of window comes back, its stored form is what was written, and every stream type the
// accessory registers is reached on the way.
TEST_F(ProgramMenus, EveryAccessoryWindowSurvivesASaveAndALoad) {
  Start();
  for (const TAccessoryType& a : ProgramAccessories) {
    SCOPED_TRACE(std::string(a.MenuText));
    const std::unique_ptr<TWindow> window(a.Make());
    TMemoryStream out;
    out.Put(window.get());
    ASSERT_TRUE(out.Ok());
    TMemoryStream in(out.Bytes());
    const std::unique_ptr<TObject> loaded(in.Get());
    ASSERT_TRUE(in.Ok());
    ASSERT_NE(loaded, nullptr);
    const auto* back = dynamic_cast<const TWindow*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(typeid(*back), typeid(*window));
    TMemoryStream again;
    again.Put(back);
    EXPECT_EQ(again.Bytes(), out.Bytes());
    std::set<const TStreamRec*> reached;
    CollectTypes(back, reached);
    for (const TStreamRec* rec : *a.Types) EXPECT_EQ(reached.count(rec), 1u) << rec->Name;
  }
}

}  // namespace
