// The mouse options dialog on a headless screen: its controls as built, the test pad's
// colour switching on double clicks only, the speed bar setting DoubleDelay as it moves, and
// every way of cancelling putting the old time back.
#include <gtest/gtest.h>

#include "accessories/mouse_setup/mouse_setup.h"
#include "platform/app/app_palettes.h"
#include "platform/core/keys.h"
#include "platform/dialogs/cluster.h"
#include "platform/views/scroll_bar.h"
#include "tests/support/test_world.h"

namespace {

class MouseSetupTest : public ::testing::Test {
 protected:
  StartedWorld<> env;
  // DoubleDelay is a global that the dialog's speed bar writes to directly, so a value left by one
  // test would carry over into the next.
  void TearDown() override { DoubleDelay = 8; }

  // The dialog centred on the desktop (rows 1 to 23): at (23, 6).
  static constexpr TPoint kAt{23, 6};
  static std::uint8_t AppColor(int entry) { return StandardAppPalette(apColor).At(entry); }

  // Runs the dialog modally on the input pushed so far.
  std::uint16_t Run(TMouseSetupDialog* d) {
    return env.Modal([d] { return DeskTop->ExecView(d); });
  }
};

TEST_F(MouseSetupTest, OpensWithTheBarOnTheDelayInForceAndItFocused) {
  DoubleDelay = 8;
  auto* d = new TMouseSetupDialog;
  DeskTop->Insert(d);
  // The bounds are relative to the desktop and the Row and Attr probes to the screen, hence the
  // -1. On a desktop of 80 by 23 a dialog of 34 by 12 starts at ((80 - 34) / 2, (23 - 12) / 2) =
  // (23, 5), which is screen row 6.
  EXPECT_EQ(d->GetBounds(), TRect(kAt.x, kAt.y - 1, kAt.x + 34, kAt.y - 1 + 12));
  EXPECT_EQ(d->SpeedBar->Value, 8);
  EXPECT_EQ(d->SpeedBar->Min, 1);
  EXPECT_EQ(d->SpeedBar->Max, 20);
  EXPECT_EQ(d->Current, d->SpeedBar);
  EXPECT_EQ(d->SavedDelay, 8);
  EXPECT_NE(env.Row(kAt.y, kAt.x, 34).find("Mouse options"), std::string::npos);
  EXPECT_EQ(env.Row(kAt.y + 2, kAt.x + 3, 18), "Mouse double click");
  EXPECT_EQ(env.Row(kAt.y + 3, kAt.x + 3, 27), "Fast       Medium      Slow");
  EXPECT_EQ(env.Row(kAt.y + 6, kAt.x + 3, 27).substr(0, 27), " [ ] Reverse mouse buttons ");
  delete d;
}

TEST_F(MouseSetupTest, PadSwitchesColourOnDoubleClicksAndConsumesEveryPress) {
  auto* d = new TMouseSetupDialog;
  DeskTop->Insert(d);
  const TPoint pad{kAt.x + 10, kAt.y + 3};
  // HandleEvent takes the event by reference and turns it into evNothing when it consumes it, so
  // the result tells whether the press was used up.
  auto press = [&](bool doubleClick) {
    TEvent e;
    e.what = evMouseDown;
    e.mouse.where = pad;
    e.mouse.buttons = mbLeftButton;
    e.mouse.doubleClick = doubleClick;
    d->HandleEvent(e);
    return e.what == evNothing;
  };
  EXPECT_EQ(env.Attr(pad.x, pad.y), AppColor(38));
  struct Step {
    bool doubleClick;
    std::uint8_t entry;
  };
  // Single presses stand before and between the double ones to show that they leave the entry
  // alone: 38 stays, goes to 39, stays, and returns to 38.
  for (Step s : {Step{false, 38}, {true, 39}, {false, 39}, {true, 38}}) {
    EXPECT_TRUE(press(s.doubleClick));
    for (int x = kAt.x + 3; x < kAt.x + 30; ++x)
      ASSERT_EQ(env.Attr(x, pad.y), AppColor(s.entry)) << x;
  }
  delete d;
}

TEST_F(MouseSetupTest, BarSetsTheDelayWhileItMovesAndEveryCancelRestoresIt) {
  const TPoint closeBox{kAt.x + 3, kAt.y};
  struct Case {
    const char* how;
    std::function<void(THeadlessBackend&)> cancel;
  };
  const Case cases[] = {
      {"Esc", [](THeadlessBackend& b) { b.PushKey(kbEsc); }},
      {"Cancel",
       [](THeadlessBackend& b) {
         b.PushKey(kbTab), b.PushKey(kbTab), b.PushKey(kbTab), b.PushKey(kbEnter);
       }},
      {"close box",
       [&](THeadlessBackend& b) { b.PushMouse(closeBox, mbLeftButton), b.PushMouse(closeBox, 0); }},
  };
  for (const Case& c : cases) {
    // Set before the dialog is built, so that the delay it saves for restoring is 8.
    DoubleDelay = 8;
    auto* d = new TMouseSetupDialog;
    DeskTop->Insert(d);
    // No modal loop is running yet, so the delay has to follow the bar's change itself, not the
    // closing of the dialog.
    d->SpeedBar->SetValue(12);
    EXPECT_EQ(DoubleDelay, 12) << c.how;
    env.Backend().PushKey(kbEnd);  // the bar's right end
    c.cancel(env.Backend());
    EXPECT_EQ(Run(d), cmCancel) << c.how;
    // The bar still at 20 proves that End was handled before the cancel; only DoubleDelay goes
    // back, the bar is not reset.
    EXPECT_EQ(d->SpeedBar->Value, 20) << c.how;
    EXPECT_EQ(DoubleDelay, 8) << c.how;
    delete d;
  }
}

TEST_F(MouseSetupTest, CheckBoxCarriesTheReverseFlagAsAWord) {
  auto* d = new TMouseSetupDialog;
  // The two bytes are the check box's word alone: the speed bar adds nothing to the dialog's data,
  // as it acts on DoubleDelay directly.
  EXPECT_EQ(d->DataSize(), 2u);
  const std::uint16_t on = 1;
  d->SetData(&on);
  std::uint16_t out = 0;
  d->GetData(&out);
  EXPECT_EQ(out, 1);
  delete d;
}

}  // namespace
