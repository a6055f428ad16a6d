// The accessory commands of the first menu: each makes a new window of its kind in front,
// with its help context, and any number can be open at once.
#include <gtest/gtest.h>

#include "accessories/calendar/calendar.h"
#include "accessories/char_chart/char_chart.h"
#include "accessories/puzzle/puzzle.h"
#include "shell/shell_commands.h"
#include "tests/shell/shell_world.h"

namespace {

struct AccessoryCase {
  const char* name;
  std::uint16_t command;
  std::uint16_t helpCtx;
  const char* title;
  bool (*isKind)(const TWindow*);
};

template <class T>
bool Is(const TWindow* w) {
  return dynamic_cast<const T*>(w) != nullptr;
}

class AccessoryCommands : public ShellTest, public ::testing::WithParamInterface<AccessoryCase> {};

TEST_P(AccessoryCommands, EachCommandOpensANewWindowInFront) {
  const AccessoryCase& c = GetParam();
  Start();
  Command(c.command);
  Command(c.command);
  Then([&] {
    const std::vector<TWindow*> w = Windows();
    ASSERT_GE(w.size(), 3u);  // the two new ones and the hidden clipboard
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(c.isKind(w[static_cast<std::size_t>(i)]));
      EXPECT_EQ(w[static_cast<std::size_t>(i)]->HelpCtx, c.helpCtx);
      EXPECT_EQ(w[static_cast<std::size_t>(i)]->Title, c.title);
    }
    EXPECT_NE(w[0], w[1]);
    EXPECT_EQ(DeskTop->Current, w[0]);
    EXPECT_EQ(App().GetHelpCtx(), c.helpCtx);
  });
  RunApp();
}

INSTANTIATE_TEST_SUITE_P(
    , AccessoryCommands,
    ::testing::Values(
        AccessoryCase{"Puzzle", cmOpenPuzzle, hcPuzzleWindow, "Puzzle", Is<TTileWindow>},
        AccessoryCase{"Calendar", cmOpenCalendar, hcCalendarWindow, "Calendar", Is<TMonthWindow>},
        AccessoryCase{"CharChart", cmOpenCharChart, hcCharChartWindow, "ASCII Chart",
                      Is<TCharChartWindow>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
