// The program: its layout and palettes, the event loop's commands (quit, window numbers,
// next and previous), inserting and validating views, dialogs and the idle step.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/app/register_app.h"
#include "platform/core/keys.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "platform/objects/memory_stream.h"
#include "platform/views/register_views.h"
#include "tests/support/test_world.h"

namespace {

// Inserts straight into the global DeskTop, so a StartedWorld must be alive and the checks of
// InsertWindow are bypassed. A later window goes in front of an earlier one, which the tests on
// order build on.
TWindow* AddWindow(TRect r, int number = 0) {
  auto* w = new TWindow(r, "W", number);
  DeskTop->Insert(w);
  return w;
}

}  // namespace

TEST(ProgramLayout, MenuBarDesktopAndStatusLineShareTheScreenMenuBarInFront) {
  StartedWorld<> env;
  ASSERT_NE(MenuBar, nullptr);
  ASSERT_NE(StatusLine, nullptr);
  ASSERT_NE(DeskTop, nullptr);
  EXPECT_EQ(Application, &env.App());
  EXPECT_EQ(MenuBar->GetBounds(), TRect(0, 0, 80, 1));
  EXPECT_EQ(DeskTop->GetBounds(), TRect(0, 1, 80, 24));
  EXPECT_EQ(StatusLine->GetBounds(), TRect(0, 24, 80, 25));
  EXPECT_EQ(env.App().First(), MenuBar);
  EXPECT_EQ(env.App().Last, DeskTop);
  EXPECT_EQ(DeskTop->Last, DeskTop->Background);
  // The default status line: "~Alt-X~ Exit" with the key highlighted.
  EXPECT_EQ(env.Row(24).substr(0, 12), " Alt-X Exit ");
  // Column 1 is the A of Alt-X and column 7 the E of Exit. Both have background 7; the highlight
  // changes the foreground from 0 to 4.
  EXPECT_EQ(env.Attr(1, 24), 0x74);
  EXPECT_EQ(env.Attr(7, 24), 0x70);
}

TEST(ProgramLayout, PaletteModeComesFromTheBackend) {
  struct Case {
    int mode;
    std::uint8_t desktop, menu, blueFrame;
  } cases[] = {{apColor, 0x71, 0x70, 0x1F},
               {apBlackWhite, 0x70, 0x70, 0x0F},
               {apMonochrome, 0x70, 0x07, 0x0F}};
  for (const Case& c : cases) {
    StartedWorld<> env({.width = 40, .height = 10, .paletteMode = c.mode});
    EXPECT_EQ(AppPalette, c.mode);
    TPalette* p = env.App().GetPalette();
    EXPECT_EQ(p->Size(), appPaletteSize);
    EXPECT_EQ(p->At(1), c.desktop) << c.mode;
    EXPECT_EQ(p->At(2), c.menu) << c.mode;
    EXPECT_EQ(p->At(9), c.blueFrame) << c.mode;
    // Row 5 of a 10-row screen lies between the menu bar and the status line, so this cell shows
    // palette entry 1 as it comes out on the screen.
    EXPECT_EQ(env.Attr(0, 5), c.desktop) << c.mode;
  }
}

TEST(ProgramCommands, QuitEndsTheRunOnceEveryWindowAgrees) {
  class TReluctant : public TWindow {
   public:
    using TWindow::TWindow;
    // Says no to cmQuit while refusals is above 0 and counts it down, so with the starting value
    // of 1 the first quit fails and the second goes through. Other commands pass.
    bool Valid(std::uint16_t command) override {
      if (command == cmQuit && refusals > 0) {
        --refusals;
        return false;
      }
      return true;
    }
    int refusals = 1;
  };
  StartedWorld<> env;
  auto* w = new TReluctant(TRect(0, 0, 30, 10), "R", 0);
  DeskTop->Insert(w);
  int keys = 0;
  // The hook presses Alt-X when the program has nothing to do. After the refused quit the loop
  // goes idle once more, so keys ends at 2; a loop that ignored the refusal would stop at 1.
  env.Backend().SetIdleHook([&] {
    ++keys;
    env.Backend().PushKey(kbAltX);  // the status line turns it into cmQuit
  });
  env.App().Run();
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(w->refusals, 0);
}

TEST(ProgramCommands, AltNumberSelectsThatWindow) {
  StartedWorld<> env;
  TWindow* one = AddWindow(TRect(0, 0, 30, 10), 1);
  TWindow* two = AddWindow(TRect(5, 2, 35, 12), 2);
  AddWindow(TRect(10, 4, 40, 14), 3);
  env.Backend().PushKey(kbAlt2);
  env.RunApp();
  EXPECT_EQ(DeskTop->Current, two);
  // Both keys go into one run, so Current is checked after the number without a window has been
  // handled too.
  env.Backend().PushKey(kbAlt1);
  env.Backend().PushKey(kbAlt9);  // no window 9: nothing changes
  env.RunApp();
  EXPECT_EQ(DeskTop->Current, one);
}

TEST(ProgramCommands, NextBringsTheBackWindowForwardPreviousSendsTheFrontOneBack) {
  StartedWorld<> env;
  TWindow* a = AddWindow(TRect(0, 0, 30, 10));
  TWindow* b = AddWindow(TRect(5, 2, 35, 12));
  TWindow* c = AddWindow(TRect(10, 4, 40, 14));
  auto order = [] {
    std::vector<TView*> v;
    for (TView* p = DeskTop->First(); p != DeskTop->Background; p = p->NextView()) v.push_back(p);
    return v;
  };
  ASSERT_EQ(order(), (std::vector<TView*>{c, b, a}));
  Message(DeskTop, evCommand, cmNext, nullptr);
  EXPECT_EQ(order(), (std::vector<TView*>{a, c, b}));
  EXPECT_EQ(DeskTop->Current, a);
  // a, c, b becomes c, b, a: the front window goes behind b but stays ahead of Background,
  // otherwise order() would not list it.
  Message(DeskTop, evCommand, cmPrev, nullptr);
  EXPECT_EQ(order(), (std::vector<TView*>{c, b, a}));
  EXPECT_EQ(DeskTop->Current, c);
}

namespace {

// Counts how it was disposed of and can refuse cmValid.
class TCountedWindow : public TWindow {
 public:
  TCountedWindow(bool valid, int& deaths)
      : TWindow(TRect(0, 0, 20, 8), "C", 0), valid_(valid), deaths_(deaths) {}
  ~TCountedWindow() override { ++deaths_; }
  bool Valid(std::uint16_t command) override {
    if (command == cmValid) return valid_;
    if (command == cmReleasedFocus) return keepFocus == false;
    return true;
  }
  bool keepFocus = false;

 private:
  bool valid_;
  int& deaths_;
};

}  // namespace

TEST(ProgramViews, InsertWindowValidatesAndAsksTheDesktopToLetTheFocusGo) {
  StartedWorld<> env;
  int deaths = 0;
  EXPECT_EQ(env.App().InsertWindow(nullptr), nullptr);
  // InsertWindow takes ownership even when it refuses: the window is deleted, so the caller must
  // not use its pointer after a null result.
  EXPECT_EQ(env.App().InsertWindow(new TCountedWindow(false, deaths)), nullptr);
  EXPECT_EQ(deaths, 1);
  auto* holder = new TCountedWindow(true, deaths);
  ASSERT_EQ(env.App().InsertWindow(holder), holder);
  EXPECT_EQ(DeskTop->Current, holder);
  // ofValidate makes the desktop ask the current window before the focus leaves it, and keepFocus
  // makes that window answer no. Either one alone would let the next insert succeed.
  holder->Options |= ofValidate;
  holder->keepFocus = true;
  EXPECT_EQ(env.App().InsertWindow(new TCountedWindow(true, deaths)), nullptr);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(DeskTop->Current, holder);
}

namespace {

class TDataControl : public TView {
 public:
  explicit TDataControl(int& seen) : TView(TRect(0, 0, 1, 1)), seen_(seen) {}
  std::size_t DataSize() override { return sizeof(int); }
  void SetData(const void* rec) override { std::memcpy(&seen_, rec, sizeof(int)); }
  // Returns ten times what SetData stored, so data copied back (70) can be told from data left
  // alone (7). seen_ itself stays at 7.
  void GetData(void* rec) override {
    int out = seen_ * 10;
    std::memcpy(rec, &out, sizeof(int));
  }

 private:
  int& seen_;
};

// Ends its run with the first command it gets.
class TTestDialog : public TGroup {
 public:
  TTestDialog(int& seen, bool& disposed) : TGroup(TRect(0, 0, 20, 6)), disposed_(disposed) {
    Insert(new TDataControl(seen));
  }
  ~TTestDialog() override { disposed_ = true; }
  // The group goes first, so a command that a subview clears does not end the run. Clearing the
  // event afterwards marks it as handled.
  void HandleEvent(TEvent& e) override {
    TGroup::HandleEvent(e);
    if (e.what == evCommand) {
      EndModal(e.message.command);
      ClearEvent(e);
    }
  }

 private:
  bool& disposed_;
};

}  // namespace

TEST(ProgramViews, ExecuteDialogExchangesDataAndDisposesTheDialog) {
  StartedWorld<> env;
  struct Case {
    std::uint16_t ending;
    int after;
  } cases[] = {{cmOK, 70}, {cmCancel, 7}};
  for (const Case& c : cases) {
    int seen = 0;
    bool disposed = false;
    int data = 7;
    // ExecuteDialog does not return until the dialog ends, so the ending command has to come from
    // the idle hook, while the modal loop runs.
    env.Backend().SetIdleHook([&] { env.App().PutEvent(TEvent::Command(evCommand, c.ending)); });
    EXPECT_EQ(env.App().ExecuteDialog(new TTestDialog(seen, disposed), &data), c.ending);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(data, c.after);
    EXPECT_TRUE(disposed);
  }
  // The hook refers to the loop's own c, which is gone by now, so it must not run again.
  env.Backend().SetIdleHook(nullptr);
}

namespace {

class TBroadcastCounter : public TView {
 public:
  // A view does not receive broadcasts by default, so the mask must ask for them. The empty
  // rectangle keeps the view off the screen.
  TBroadcastCounter() : TView(TRect(0, 0, 0, 0)) { EventMask = evBroadcast; }
  void HandleEvent(TEvent& e) override {
    if (e.what == evBroadcast && e.message.command == cmCommandSetChanged) ++count;
  }
  int count = 0;
};

}  // namespace

TEST(ProgramIdle, CommandSetChangesAreBroadcastOnceFromTheIdleStep) {
  StartedWorld<> env;
  auto* counter = new TBroadcastCounter;
  DeskTop->Insert(counter);
  // Uses up a change that start-up may have left pending, so the counts below are measured from
  // start and not from 0.
  env.App().Idle();
  int start = counter->count;
  TView::DisableCommand(cmSave);
  env.App().Idle();
  EXPECT_EQ(counter->count, start + 1);
  env.App().Idle();
  EXPECT_EQ(counter->count, start + 1);
  TView::DisableCommand(cmSave);  // already disabled: no change
  env.App().Idle();
  EXPECT_EQ(counter->count, start + 1);
  TView::EnableCommand(2000);  // never disabled: no change
  env.App().Idle();
  EXPECT_EQ(counter->count, start + 1);
}

TEST(DesktopStream, ADesktopComesBackWithItsWindowsInOrderAndItsBackground) {
  StartedWorld<> env;
  // Objects are stored and rebuilt through their registered types, so both calls must precede Put
  // and GetAs.
  RegisterTypes(ViewTypes);
  RegisterTypes(AppTypes);
  TWindow* back = AddWindow(TRect(0, 0, 30, 10), 1);
  TWindow* front = AddWindow(TRect(5, 2, 35, 12), 2);
  (void)back;
  (void)front;
  TMemoryStream out;
  out.Put(DeskTop);
  ASSERT_TRUE(out.Ok());
  std::vector<std::uint8_t> bytes = out.Bytes();
  TMemoryStream in(bytes);
  auto* copy = GetAs<TDesktop>(in);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->SubViewCount(), 3);
  EXPECT_EQ(copy->Last, copy->Background);
  EXPECT_EQ(copy->Background->Pattern, defaultBackgroundPattern);
  auto* first = dynamic_cast<TWindow*>(copy->First());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Number, 2);
  EXPECT_EQ(copy->Current, first);
  EXPECT_EQ(dynamic_cast<TWindow*>(first->NextView())->Number, 1);
  delete copy;
  // A flag byte other than 0 or 1 is a damaged form.
  bytes.back() = 2;
  TMemoryStream bad(bytes);
  EXPECT_EQ(bad.Get(), nullptr);
  EXPECT_EQ(bad.Status, stGetError);
}
