// Calculators on the desktop, worked by keys and the mouse as a user does.
#include <string>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// A new calculator's readout row and span on the screen, and the title cell of keypad
// button i (the dialog stands at desktop column 5, row 3; the desktop starts on row 1).
constexpr int kReadoutRow = 6;
constexpr int kReadoutLeft = 8;
constexpr int kReadoutWidth = 18;
void KeypadCell(int i, int& x, int& y) {
  x = 5 + 2 + 5 * (i % 4) + 1;
  y = 4 + 4 + 2 * (i / 4);
}

class CalculatorE2E : public ShellE2E {
 protected:
  ::testing::AssertionResult ReadoutShows(const std::string& digits) {
    const std::string want = std::string(kReadoutWidth - 1 - digits.size(), ' ') + digits + " ";
    return Until(
        [&](const PaneScreen& s) {
          return s.Row(kReadoutRow, kReadoutLeft, kReadoutWidth) == want;
        },
        "the readout never showed \"" + digits + "\"");
  }
  void OpenCalculator() {
    Pane().Keys({"M-Space"});
    ASSERT_TRUE(Shows("Calculator"));
    Pane().Keys({"c"});
  }
  void Press(int i) {
    int x = 0, y = 0;
    KeypadCell(i, x, y);
    Pane().Click(x, y);
  }
};

TEST_F(CalculatorE2E, TwoCalculatorsByKeysAndMouse) {
  Launch();
  WaitForDesktop();
  OpenCalculator();
  ASSERT_TRUE(ReadoutShows(" 0"));
  PaneScreen s = Pane().Capture();
  EXPECT_NE(s.Row(4, 5, 24).find(" Calculator "), std::string::npos);
  EXPECT_EQ(s.Row(8, 7, 20), " C  ▄ ←  ▄ %  ▄ ±  ▄");
  Pane().Type("2+3*4=");
  ASSERT_TRUE(ReadoutShows(" 20"));

  // A second one opens on top, with its own state.
  OpenCalculator();
  ASSERT_TRUE(ReadoutShows(" 0"));
  Pane().Type("9");
  ASSERT_TRUE(ReadoutShows(" 9"));
  Press(19);  // +
  Press(12);  // 1
  Press(18);  // =
  ASSERT_TRUE(ReadoutShows(" 10"));
  Press(3);  // plus-minus
  ASSERT_TRUE(ReadoutShows("-10"));

  // Closing it uncovers the first, as it was left.
  Pane().Keys({"M-F3"});
  ASSERT_TRUE(ReadoutShows(" 20"));
  Pane().Type("_");
  ASSERT_TRUE(ReadoutShows("-20"));
  QuitCleanly();
}

}  // namespace
