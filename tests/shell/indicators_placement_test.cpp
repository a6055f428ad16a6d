// The clock and the memory figure in the program: where they stand at several screen sizes
// and after a resize, and the idle step ticking them also under menus and modal dialogs.
#include <gtest/gtest.h>

#include <string>

#include "accessories/calculator/calc_const.h"
#include "accessories/indicators/memory_indicator.h"
#include "accessories/indicators/time_indicator.h"
#include "platform/app/memory.h"
#include "platform/core/heap_account.h"
#include "shell/shell_commands.h"
#include "shell/shell_palettes.h"
#include "tests/shell/shell_world.h"

namespace {

// Right-aligned in nine columns: 123456 gets three blanks before it. The number may have at most
// nine characters, since 9 - digits.size() is unsigned and must not go below zero.
std::string Figure(std::int32_t n) {
  const std::string digits = std::to_string(n);
  return std::string(9 - digits.size(), ' ') + digits;
}

struct Screen {
  int w, h;
};

class IndicatorPlacement : public ShellTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // GetParam is static, so it can be read here while the ShellTest base is being built, before the
  // parameter base exists.
  IndicatorPlacement() : ShellTest({.width = GetParam().w, .height = GetParam().h}) {}
  const int width = GetParam().w;
  const int height = GetParam().h;
  // The corner b lies just outside a view. On 80 x 25 the clock takes columns 71 to 79 of row 0,
  // and the memory figure columns 70 to 78 of row 24, one column short of the edge.
  void ExpectPlaced(int w, int h) {
    const TShellApp& app = App();
    EXPECT_EQ(app.TimeIndicator->GetBounds().a, (TPoint{w - 9, 0}));
    EXPECT_EQ(app.TimeIndicator->GetBounds().b, (TPoint{w, 1}));
    EXPECT_EQ(app.MemoryIndicator->GetBounds().a, (TPoint{w - 10, h - 1}));
    EXPECT_EQ(app.MemoryIndicator->GetBounds().b, (TPoint{w - 1, h}));
    EXPECT_EQ(Row(0).substr(static_cast<std::size_t>(w - 9)), "09:05:03 ");
    EXPECT_EQ(Row(h - 1).substr(static_cast<std::size_t>(w - 10), 9), Figure(MemoryFreeBytes()));
    // In the menu bar's and status line's normal colour.
    EXPECT_EQ(Attr(w - 9, 0), ShellPalettes[apColor][2]);
    EXPECT_EQ(Attr(w - 10, h - 1), ShellPalettes[apColor][2]);
  }
};

TEST_P(IndicatorPlacement, StandAtTheRightEndsOfTheTopAndBottomRows) {
  Start();
  Then([this] { ExpectPlaced(width, height); });
  // The resize gets a step of its own, so that the program can handle it before the next step
  // looks: 80 x 25 becomes 101 x 30.
  Then([this] { Backend().PushResize(width + 21, height + 5); });
  Then([this] { ExpectPlaced(width + 21, height + 5); });
  RunApp();
}

INSTANTIATE_TEST_SUITE_P(Sizes, IndicatorPlacement,
                         ::testing::Values(Screen{80, 25}, Screen{132, 43}, Screen{40, 12}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

class IndicatorTicks : public ShellTest {
 protected:
  static void At(int h, int m, int s) {
    runtime::SetClockForTesting(runtime::ClockMoment{2026, 12, 24, h, m, s, 0});
  }
  static std::string Clock() { return Row(0).substr(71, 8); }
};

TEST_F(IndicatorTicks, GoOnUnderMenusAndModalDialogs) {
  Start();
  Then([] { EXPECT_EQ(Clock(), "09:05:03"); });
  Keys({kbF10});  // the menu bar runs its own loop
  // The time is set in one step and looked at in the next, so the clock has to be redrawn in
  // between by whichever loop has control.
  Then([] { At(9, 5, 4); });
  Then([] { EXPECT_EQ(Clock(), "09:05:04"); });
  Keys({kbEsc});
  Command(cmChangeDir);  // a modal dialog on the desktop
  Then([] { At(23, 59, 59); });
  Then([] { EXPECT_EQ(Clock(), "23:59:59"); });
  Keys({kbEsc});
  Then([] { At(0, 0, 0); });
  Then([] { EXPECT_EQ(Clock(), "00:00:00"); });
  RunApp();
}

TEST_F(IndicatorTicks, MemoryFigureFallsByAWindowsChargeAndRisesBack) {
  Start();
  // The steps refer to these two and run later, in RunApp, so they must live until it returns.
  std::int32_t before = 0;
  std::size_t used = 0;
  Then([&] {
    before = MemoryFreeBytes();
    used = HeapUsedBytes();
    EXPECT_EQ(Row(24).substr(70, 9), Figure(before));
  });
  Command(cmOpenCalculator);
  Then([&] {
    // Were less heap in use than before, the unsigned difference would wrap and the cast would
    // make it negative, which the next check catches.
    const auto charge = static_cast<std::int32_t>(HeapUsedBytes() - used);
    EXPECT_GT(charge, 0);
    EXPECT_EQ(App().MemoryIndicator->LastFree, before - charge);
    EXPECT_EQ(Row(24).substr(70, 9), Figure(before - charge));
  });
  Keys({kbAltF3});
  Then([&] {
    EXPECT_EQ(App().MemoryIndicator->LastFree, before);
    EXPECT_EQ(Row(24).substr(70, 9), Figure(before));
  });
  RunApp();
}

}  // namespace
