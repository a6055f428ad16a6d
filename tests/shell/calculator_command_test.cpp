// The calculator command: every choice makes a new calculator in front, with its own state
// and its help context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/calculator/calc_dialog.h"
#include "platform/core/keys.h"
#include "shell/shell_commands.h"
#include "tests/shell/desktop_file_fixture.h"

namespace {

class CalculatorCommand : public ShellTest {};

// Gives null when the front window is no calculator or its current view is no readout, so the
// tests assert on it before they read its digits.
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
  // These keys go to the first calculator, which is the front one until the next command. The 5
  // typed later must reach only the second, leaving 42 in the first.
  Type("6*7=");
  Command(cmOpenCalculator);
  Type("5");
  Then([this] {
    const std::vector<TWindow*> w = Windows();
    ASSERT_GE(w.size(), 3u);  // two calculators and the hidden clipboard
    // Windows are listed from the front: entry 0 is the second calculator and entry 1 the first.
    auto* back = dynamic_cast<TCalcDialog*>(w[1]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<TCalcReadout*>(back->Current)->Digits, "42");
    EXPECT_EQ(FrontReadout()->Digits, "5");
    // Menus and other commands still work beside it.
    EXPECT_TRUE(OnScreen("Calculator"));
  });
  // Closes the front calculator, which brings the first one forward with its result intact.
  Keys({kbAltF3});
  Then([this] {
    ASSERT_NE(FrontReadout(), nullptr);
    EXPECT_EQ(FrontReadout()->Digits, "42");
  });
  RunApp();
}

}  // namespace

namespace {

using CalculatorDesktop = DesktopFileTest;

TEST_F(CalculatorDesktop, CalculatorsComeBackMidChainAndGoOn) {
  Start();
  // Opens a calculator and feeds it the keys one by one through the current window, without an
  // event loop. It returns the window so that the caller can move it.
  auto open = [&](const std::string& keys) {
    TEvent e = TEvent::Command(evCommand, cmOpenCalculator);
    App().HandleEvent(e);
    for (char c : keys) {
      TEvent k = TEvent::Key(PlainKeyCode(static_cast<std::uint8_t>(c)));
      DeskTop->Current->HandleEvent(k);
    }
    return DeskTop->Current;
  };
  open("1/0=")->MoveTo(40, 2);  // in the error state
  // The underscore changes the sign of the entry, so the readout holds 12.5 with a minus sign kept
  // apart in SignChar.
  open("7-12.5_");              // entering, with 7 - pending
  const std::vector<TWindowShot> before = Shots();
  EXPECT_TRUE(Save().empty());

  Start();
  EXPECT_TRUE(Restore().empty());
  ExpectSoundDesktop();
  EXPECT_EQ(Shots(), before);
  auto* front = dynamic_cast<TCalcDialog*>(DeskTop->Current);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->HelpCtx, hcCalculator);
  EXPECT_EQ(FrontReadout()->SignChar, '-');
  EXPECT_EQ(FrontReadout()->Digits, "12.5");
  // Shows that the pending operator and first operand were restored too, not just the visible
  // digits: 7 - (-12.5) gives 19.5.
  TEvent equals = TEvent::Key(PlainKeyCode('='));
  front->HandleEvent(equals);
  EXPECT_EQ(FrontReadout()->Digits, "19.5");
  // The next view is the window behind, here the calculator opened first. Its state is checked as
  // well as its text, since the word alone would not show that it is still in error.
  auto* back = dynamic_cast<TCalcDialog*>(front->NextView());
  ASSERT_NE(back, nullptr);
  auto* backReadout = dynamic_cast<TCalcReadout*>(back->Current);
  ASSERT_NE(backReadout, nullptr);
  EXPECT_EQ(backReadout->Digits, "Error");
  EXPECT_EQ(backReadout->EntryState, csError);
}

}  // namespace
