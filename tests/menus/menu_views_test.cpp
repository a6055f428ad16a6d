// The menu bar, its boxes and the status line, driven by keys and the mouse through the
// application's own loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/keys.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/menu_box.h"
#include "platform/menus/menu_popup.h"
#include "platform/menus/menus_const.h"
#include "platform/menus/register_menus.h"
#include "platform/menus/status_line.h"
#include "platform/objects/memory_stream.h"
#include "tests/support/test_world.h"

namespace {

constexpr std::uint16_t cmAbout = 1002;
constexpr std::uint16_t hcSystem = 7;
constexpr std::uint16_t hcAbout = 8;
// Character 240 stands between tildes, which makes it the title's highlighted letter; the bar
// shows it as '≡'. The cast is needed where char is signed, because 240 would be a narrowing error
// inside the braces.
const std::string kSystemTitle = {'~', static_cast<char>(240), '~'};

// An application with a menu bar like the program's, that records the commands it gets.
class TMenuApp : public TApplication {
 public:
  // Takes the top row of the screen. The last argument of NewSubMenu is the title that follows, so
  // the nesting reads left to right: the system menu, File, Edit, Window.
  void InitMenuBar() override {
    TRect r = GetExtent();
    r.b.y = r.a.y + 1;
    MenuBar = new TMenuBar(
        r,
        NewMenu(NewSubMenu(
            kSystemTitle, hcSystem, NewMenu(NewItem("~A~bout", "", 0, cmAbout, hcAbout, nullptr)),
            NewSubMenu("~F~ile", 13, NewMenu(StdFileMenuItems(nullptr)),
                       NewSubMenu("~E~dit", 14, NewMenu(StdEditMenuItems(nullptr)),
                                  NewSubMenu("~W~indow", 20, NewMenu(StdWindowMenuItems(nullptr)),
                                             nullptr))))));
  }
  // Records the commands that no view took.
  void HandleEvent(TEvent& e) override {
    // The base class goes first and clears the events it handles. That is why the cmQuit which
    // ends a run does not turn up in the list.
    TApplication::HandleEvent(e);
    if (e.what == evCommand) commands.push_back(e.message.command);
  }
  // Kept in order of arrival and not reset between runs, so a test that runs the application twice
  // may have to clear it.
  std::vector<std::uint16_t> commands;
};

// The constructor starts the application, so a test body finds the bar already in place.
class Menus : public ::testing::Test {
 protected:
  Menus() { env.Start<TMenuApp>(); }
  // Queues the keys without handling them; they take effect once the application's loop runs.
  void Keys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t k : keys) env.Backend().PushKey(k);
  }
  std::vector<std::uint16_t>& Commands() { return env.App<TMenuApp>().commands; }
  TestWorld env;
};

}  // namespace

// A title takes its text plus a blank on either side, starting at column 1: '≡' has columns 1 to
// 3, File 4 to 9, Edit 10 to 15 and Window 16 to 23. The hot letters are thus at columns 2 and 5,
// and column 6 is an ordinary letter.
TEST_F(Menus, TheBarShowsTheTitlesWithTheirHotLetters) {
  EXPECT_EQ(env.Glyphs(0, 0, 24), "  ≡  File  Edit  Window ");
  EXPECT_EQ(env.Attr(2, 0), 0x74);  // '≡' is the highlighted letter
  EXPECT_EQ(env.Attr(5, 0), 0x74);  // 'F'
  EXPECT_EQ(env.Attr(6, 0), 0x70);
}

TEST_F(Menus, F10ThenArrowsAndEnterChooseAnItem) {
  // F10 lands on the first title, so one Right reaches File. Enter opens its box with New
  // highlighted, and Down moves on to Open.
  Keys({kbF10, kbRight, kbEnter, kbDown, kbEnter});  // File, then Open...
  env.RunApp();
  EXPECT_EQ(Commands(), (std::vector<std::uint16_t>{cmOpen}));
}

TEST_F(Menus, AnOpenBoxIsDrawnWithFrameItemsKeyTextsAndSeparators) {
  std::vector<std::string> rows;
  std::uint8_t newAttr = 0, openAttr = 0;
  int idles = 0;
  env.Backend().PushKey(kbAltF);
  // The hook runs when the queued input is used up, while the loop is still going. At the first
  // idle the box is open and can be read from the screen; Esc then closes it, and the next idle
  // ends the application.
  env.Backend().SetIdleHook([&] {
    if (++idles == 1) {
      // Eleven rows: the top border, File's nine entries and the bottom border. rows[0] is screen
      // row 1, so the separator, the sixth entry, is rows[6].
      for (int y = 1; y <= 11; ++y) rows.push_back(env.Glyphs(y, 3, 19));
      // Column 8 holds the third letter, the 'w' of New and the 'e' of Open below it, so the hot
      // letter's own colour stays out of the comparison.
      newAttr = env.Attr(8, 2);
      openAttr = env.Attr(8, 3);
      env.Backend().PushKey(kbEsc);
    } else {
      env.App().PutEvent(TEvent::Command(evCommand, cmQuit));
    }
  });
  env.App().Execute();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], " ┌───────────────┐ ");
  EXPECT_EQ(rows[1], " │ New           │ ");
  EXPECT_EQ(rows[2], " │ Open...    F3 │ ");
  EXPECT_EQ(rows[6], " ├───────────────┤ ");
  EXPECT_EQ(rows[9], " │ Exit    Alt+X │ ");
  EXPECT_EQ(rows[10], " └───────────────┘ ");
  EXPECT_EQ(newAttr, 0x20);  // highlighted item
  EXPECT_EQ(openAttr, 0x70);
  EXPECT_TRUE(Commands().empty());
  // Esc closed it: the desktop shows again under it.
  EXPECT_EQ(env.Glyphs(2, 6, 3), "░░░");
}

TEST_F(Menus, AltLetterAltSpaceAndHotLettersInsideABox) {
  Keys({kbAltF, 'n'});          // File, then ~N~ew by its letter
  Keys({kbAltSpace, kbEnter});  // the menu titled with character 240
  // 'C' can mean Copy alone in this box: Cut is marked at its 't' and Clear at its 'l'.
  Keys({kbAltE, 'C'});          // letters match in either case
  env.RunApp();
  EXPECT_EQ(Commands(), (std::vector<std::uint16_t>{cmNew, cmAbout, cmCopy}));
}

TEST_F(Menus, TheMousePressOpensReleaseChooses) {
  // "Edit" spans columns 10..15 of the bar; its box lists Undo, a line, Cut, Copy...
  env.Backend().PushMouse({12, 0}, mbLeftButton);
  // The box's top border is on row 1, so Undo is on row 2, the line on 3, Cut on 4 and Copy on 5.
  // The button is still down here; the choice is made by the event with no buttons that follows.
  env.Backend().PushMouse({14, 5}, mbLeftButton);  // drag down onto "Copy"
  env.Backend().PushMouse({14, 5}, 0);
  env.RunApp();
  EXPECT_EQ(Commands(), (std::vector<std::uint16_t>{cmCopy}));
}

TEST_F(Menus, DisabledItemsLookDisabledAndCannotBeChosen) {
  TView::DisableCommand(cmCut);
  env.App().Idle();  // cmCommandSetChanged reaches the bar
  std::uint8_t cutAttr = 0;
  int idles = 0;
  Keys({kbAltE, kbDown});  // onto "Cut" (the separator is skipped)
  env.Backend().SetIdleHook([&] {
    ++idles;
    // Three idles, three steps: with Cut highlighted its colour is read and Enter is tried; Esc
    // then closes the box; the last idle quits. Had Enter chosen the item, its command would be in
    // the list checked below.
    if (idles == 1) {
      cutAttr = env.Attr(14, 4);
      env.Backend().PushKey(kbEnter);  // nothing happens on a disabled item
    } else if (idles == 2) {
      env.Backend().PushKey(kbEsc);
    } else {
      env.App().PutEvent(TEvent::Command(evCommand, cmQuit));
    }
  });
  env.App().Execute();
  EXPECT_EQ(cutAttr, 0x28);  // selected and disabled
  EXPECT_TRUE(Commands().empty());
  // Its key code does nothing either, while Copy's works without opening the menu.
  Keys({kbShiftDel, kbCtrlIns});
  env.RunApp();
  EXPECT_EQ(Commands(), (std::vector<std::uint16_t>{cmCopy}));
}

TEST_F(Menus, ItemKeyCodesWorkWithoutOpeningTheMenuWhileEnabled) {
  Keys({kbF2, kbShiftIns, kbF3});
  env.RunApp();
  EXPECT_EQ(Commands(), (std::vector<std::uint16_t>{cmSave, cmPaste, cmOpen}));
  // Without this the three commands of the first run would still be there, and the check for an
  // empty list would fail.
  Commands().clear();
  // Zoom (F5) is disabled while no window is open.
  Keys({kbF5});
  env.RunApp();
  EXPECT_TRUE(Commands().empty());
}

TEST_F(Menus, TheHighlightedItemGivesTheHelpContextWhileTheMenuIsOpen) {
  std::vector<std::uint16_t> contexts;
  int idles = 0;
  Keys({kbAltF});
  env.Backend().SetIdleHook([&] {
    ++idles;
    // Sampled at each idle: New is highlighted when the box opens, Open after the Down, and after
    // Esc no menu is left to give a context.
    contexts.push_back(Application->GetHelpCtx());
    if (idles == 1)
      env.Backend().PushKey(kbDown);
    else if (idles == 2)
      env.Backend().PushKey(kbEsc);
    else if (idles == 3)
      env.App().PutEvent(TEvent::Command(evCommand, cmQuit));
  });
  env.App().Execute();
  // At least three, not exactly three, since another idle may pass before cmQuit is taken.
  ASSERT_GE(contexts.size(), 3u);
  EXPECT_EQ(contexts[0], hcNew);
  EXPECT_EQ(contexts[1], hcOpen);
  EXPECT_EQ(contexts[2], hcNoContext);
}

TEST_F(Menus, APopupMenuRunsWhereItIsAskedAndGivesTheCommandChosen) {
  // Lives on the test's stack and is passed to PopupMenu twice, so the first call must leave its
  // items intact.
  TMenu menu(NewItem("~O~ne", "", 0, 1101, 0, NewLine(NewItem("~T~wo", "", 0, 1102, 0, nullptr))));
  std::string top;
  int idles = 0;
  env.Backend().SetIdleHook([&] {
    // PopupMenu returns only when the menu is finished, so the box has to be read from inside the
    // hook. Down skips the line and reaches Two, hence 1102.
    if (++idles == 1) {
      top = env.Glyphs(6, 20, 10);
      env.Backend().PushKey(kbDown);
      env.Backend().PushKey(kbEnter);
    }
  });
  EXPECT_EQ(PopupMenu({20, 5}, menu, DeskTop), 1102);  // desktop row 5 is screen row 6
  EXPECT_EQ(top, " ┌──────┐ ");
  ASSERT_NE(menu.Items, nullptr);  // the menu stays the caller's
  EXPECT_EQ(menu.Items->Name, "~O~ne");
  // Replaces the hook above, so this time the popup is cancelled; 0 stands for no command chosen.
  env.Backend().SetIdleHook([&] { env.Backend().PushKey(kbEsc); });
  EXPECT_EQ(PopupMenu({20, 5}, menu, DeskTop), 0);
}

namespace {

class THintLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  // Gives a text for context 50 alone, so the test can tell a line with a hint from one without.
  std::string Hint(std::uint16_t ctx) override { return ctx == 50 ? "Editing" : ""; }
};

class TStatusApp : public TApplication {
 public:
  void InitStatusLine() override {
    // Takes the bottom row, row 11 on the 12-row screens used below. The two definitions split the
    // help contexts at 50. The F9 key has an empty text: it is not drawn, yet its key still works.
    TRect r = GetExtent();
    r.a.y = r.b.y - 1;
    StatusLine = new THintLine(
        r,
        NewStatusDef(
            0, 49, NewStatusKey("~F2~ Save", kbF2, cmSave, NewStatusKey("", kbF9, 1100, nullptr)),
            NewStatusDef(50, 0xFFFF, NewStatusKey("~F3~ Open", kbF3, cmOpen, nullptr), nullptr)));
  }
  // Records the commands that no view took.
  void HandleEvent(TEvent& e) override {
    TApplication::HandleEvent(e);
    if (e.what == evCommand) commands.push_back(e.message.command);
  }
  std::vector<std::uint16_t> commands;
};

}  // namespace

TEST(StatusLineTest, ShowsTheDefinitionOfTheCurrentHelpContextAndItsHint) {
  StartedWorld<TStatusApp> env({.width = 60, .height = 12});
  env.App().Idle();
  // No window is open yet, so the first definition applies. The F9 key takes no room on the line.
  EXPECT_EQ(env.Row(11).substr(0, 9), " F2 Save ");
  auto* w = new TWindow(TRect(0, 0, 30, 8), "W", 0);
  // Context 50 is the first of the second definition's range and also the one Hint answers to. The
  // line changes at the Idle after the window is inserted.
  w->HelpCtx = 50;
  DeskTop->Insert(w);
  env.App().Idle();
  // Row gives one byte per cell, so the divider is the single byte \xB3, unlike the UTF-8 texts
  // that Glyphs returns. The 18 cells are nine for " F3 Open ", one for the divider and eight for
  // " Editing".
  EXPECT_EQ(env.Row(11).substr(0, 18), " F3 Open \xB3 Editing");
}

TEST(StatusLineTest, HiddenKeysWorkAndClicksOnAnItemChooseIt) {
  StartedWorld<TStatusApp> env({.width = 60, .height = 12});
  env.Backend().PushKey(kbF9);                     // hidden key of the first definition
  env.Backend().PushMouse({3, 11}, mbLeftButton);  // on " F2 Save "
  env.Backend().PushMouse({3, 11}, 0);
  // " F2 Save " covers columns 0 to 8, so column 3 hits it and column 30 lies past the last item.
  // This click must add nothing to the two commands expected.
  env.Backend().PushMouse({30, 11}, mbLeftButton);  // on nothing
  env.Backend().PushMouse({30, 11}, 0);
  env.RunApp();
  EXPECT_EQ(env.App().commands, (std::vector<std::uint16_t>{1100, cmSave}));
}

TEST(MenuStreams, MenuBarAndStatusLineComeBackWithTheirItems) {
  StartedWorld<TMenuApp> env;
  // The menu types are registered before the first Put, ahead of both writing and reading.
  RegisterTypes(MenuTypes);
  TMemoryStream s;
  s.Put(MenuBar);
  s.Put(StatusLine);
  ASSERT_TRUE(s.Ok());
  // A copy of what was written, read back through a second stream and used again for the cut
  // streams at the end.
  std::vector<std::uint8_t> bytes = s.Bytes();
  TMemoryStream in(bytes);
  auto* bar = GetAs<TMenuBar>(in);
  auto* line = GetAs<TStatusLine>(in);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(line, nullptr);
  // The first item is the system menu, so Next is File; in the same way Next inside File's box
  // passes New and gives Open.
  TMenuItem* file = bar->Menu->Items->Next;
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Name, "~F~ile");
  ASSERT_TRUE(file->IsSubMenu());
  TMenuItem* open = file->SubMenu->Items->Next;
  EXPECT_EQ(open->Name, "~O~pen...");
  EXPECT_EQ(open->Param, "F3");
  EXPECT_EQ(open->KeyCode, kbF3);
  EXPECT_EQ(open->HelpCtx, hcOpen);
  // The bar finds Save by its key although the item sits inside File's submenu, so the nested
  // menus came back searchable.
  EXPECT_EQ(bar->HotKey(kbF2)->Command, cmSave);
  ASSERT_NE(line->Items, nullptr);
  // TMenuApp does not override InitStatusLine, so this is the first item of TApplication's own
  // status line.
  EXPECT_EQ(line->Items->Text, "~Alt-X~ Exit");
  delete bar;
  delete line;
  // Writes the bar alone to learn its length. It was also put first into the stream above, so that
  // many leading bytes of the copy are the bar.
  TMemoryStream barOnly;
  barOnly.Put(MenuBar);
  const std::size_t barBytes = barOnly.Bytes().size();
  // Tries each proper prefix of the bar, from the empty stream to one byte short of complete. A
  // cut at any point must give a null object and a stream that is no longer Ok, not a bar with
  // some items lost.
  for (std::size_t n = 0; n < barBytes; ++n) {
    TMemoryStream cut(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(cut.Get(), nullptr) << n;
    EXPECT_FALSE(cut.Ok()) << n;
  }
}
