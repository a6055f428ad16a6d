// The calculator command: every choice makes a new calculator in front, with its own state
// and its help context.
#include <gtest/gtest.h>

#include "accessories/calc_dialog.h"
#include "shell/shell_commands.h"
#include "tests/shell/shell_world.h"

namespace {

class CalculatorCommand : public ShellTest {};

TCalcReadout* FrontReadout() {
  auto* d = dynamic_cast<TCalcDialog*>(DeskTop->Current);
  return d ? dynamic_cast<TCalcReadout*>(d->Current) : nullptr;
}

TEST_F(CalculatorCommand, OpensIndependentCalculatorsThatAreNotModal) {
  Start();
  Command(cmOpenCalculator);
  Then([this] {
    ASSERT_NE(FrontReadout(), nullptr);
    EXPECT_EQ(DeskTop->Current->HelpCtx, hcCalculator);
    EXPECT_EQ(App().GetHelpCtx(), hcCalculator);
    EXPECT_FALSE(DeskTop->Current->State & sfModal);
  });
  Type("6*7=");
  Command(cmOpenCalculator);
  Type("5");
  Then([this] {
    const std::vector<TWindow*> w = Windows();
    ASSERT_GE(w.size(), 3u);  // two calculators and the hidden clipboard
    auto* back = dynamic_cast<TCalcDialog*>(w[1]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<TCalcReadout*>(back->Current)->Digits, "42");
    EXPECT_EQ(FrontReadout()->Digits, "5");
    // Menus and other commands still work beside it.
    EXPECT_TRUE(OnScreen("Calculator"));
  });
  Keys({kbAltF3});
  Then([this] {
    ASSERT_NE(FrontReadout(), nullptr);
    EXPECT_EQ(FrontReadout()->Digits, "42");
  });
  RunApp();
}

}  // namespace
