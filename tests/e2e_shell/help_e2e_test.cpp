// Context help, the About box, the colour dialog and the mouse options dialog as a user meets
// them in a terminal.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// The help window, centred on the 80 x 25 screen: its pane's first row.
constexpr int kHelpTextX = 17;
constexpr int kHelpTextY = 4;

class HelpE2E : public ShellE2E {
 protected:
  // Waits until the help pane's first row begins with text.
  ::testing::AssertionResult HelpShows(const std::string& text) {
    return Until(
        [&](const PaneScreen& s) {
          return s.Row(kHelpTextY, kHelpTextX, static_cast<int>(text.size())) == text;
        },
        "help never began with \"" + text + "\"");
  }
  void ClickOn(const std::string& text) {
    const PaneScreen::Place at = Pane().Capture().Find(text);
    ASSERT_GE(at.y, 0) << text;
    Pane().Click(at.x + 1, at.y);
  }
  // A press and release of the right button, as the terminal reports it (SGR, 1-based).
  void RightClick(int x, int y) {
    const std::string where = std::to_string(x + 1) + ";" + std::to_string(y + 1);
    Pane().Bytes("\x1b[<2;" + where + "M\x1b[<2;" + where + "m");
  }
};

TEST_F(HelpE2E, F1OnTheDesktopAndInAMenuTabAndEnterFollowAndEscCloses) {
  Launch();
  WaitForDesktop();
  Pane().Keys({"F1"});
  ASSERT_TRUE(HelpShows("DRAVLEX"));
  EXPECT_TRUE(Pane().Capture().Row(3).find("Help") != std::string::npos);
  // The first cross-reference of the contents (the system menu's) is selected; Tab selects
  // the second, the File menu's.
  Pane().Keys({"Tab", "Enter"});
  ASSERT_TRUE(HelpShows("File menu"));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(HelpShows("New"));
  Pane().Keys({"F1"});  // nothing more opens inside help
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Untitled"));

  Pane().Keys({"M-s"});
  ASSERT_TRUE(Shows("Search again"));
  Pane().Keys({"F1"});
  ASSERT_TRUE(HelpShows("Find..."));
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Text to find"));
  EXPECT_TRUE(Shows("Search again"));  // the menu is still open
  Pane().Keys({"Escape"});
  QuitCleanly();
}

TEST_F(HelpE2E, HelpButtonOfTheOpenDialogAndTheCloseIcon) {
  Launch();
  WaitForDesktop();
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  ClickOn(" Help ");
  ASSERT_TRUE(HelpShows("DRAVLEX"));
  Pane().Click(15 + 3, 3);  // the help window's close icon
  ASSERT_TRUE(Gone("DRAVLEX"));
  EXPECT_TRUE(Shows("Open a file"));
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Open a file"));
  QuitCleanly();
}

TEST_F(HelpE2E, ProgramWithoutAHelpFileSaysSoAndGoesOn) {
  // A copy of the program in a directory of its own: neither the current directory nor the
  // program's holds KLVHELP.HLP.
  const std::string bin = dir.File("bin");
  ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
  std::filesystem::copy_file(Program(), bin + "/dravlex");
  programPath = bin + "/dravlex";
  Launch();
  WaitForDesktop();
  Pane().Keys({"F1"});
  ASSERT_TRUE(ShowsMessage("Could not open help file."));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Could not open"));
  QuitCleanly();
}

TEST_F(HelpE2E, AboutBox) {
  Launch();
  WaitForDesktop();
  Pane().Keys({"M-Space", "a"});
  ASSERT_TRUE(Shows("KaLVoRiN File Zorbler"));
  EXPECT_TRUE(Shows("Version "));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("KaLVoRiN File Zorbler"));
  QuitCleanly();
}

TEST_F(HelpE2E, ColourDialogOKRepaintsAndCancelLeavesTheScreen) {
  Launch();
  WaitForDesktop();
  const PaneCell before = Pane().Capture().At(0, 1);
  // The desktop's colour, one foreground step on: cancelled, then confirmed.
  Pane().Keys({"M-o", "c"});
  ASSERT_TRUE(Shows("Foreground"));
  Pane().Keys({"M-f", "Right", "Escape"});
  ASSERT_TRUE(Gone("Foreground"));
  PaneCell after = Pane().Capture().At(0, 1);
  EXPECT_EQ(after.fg, before.fg);
  EXPECT_EQ(after.bg, before.bg);

  Pane().Keys({"M-o", "c"});
  ASSERT_TRUE(Shows("Foreground"));
  Pane().Keys({"M-f", "Right", "Enter"});
  ASSERT_TRUE(Gone("Foreground"));
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& s) { return s.At(0, 1).fg != before.fg; }));
  after = Pane().Capture().At(79, 23);
  EXPECT_NE(after.fg, before.fg);  // the whole desktop, not only where the dialog stood
  EXPECT_EQ(after.bg, before.bg);
  QuitCleanly();
}

TEST_F(HelpE2E, MouseDialogSpeedAndSwappedButtons) {
  Launch();
  WaitForDesktop();
  // The dialog centred on the desktop stands at (23, 6); the test pad is its row 3.
  const int padX = 23 + 10, padY = 6 + 3;
  auto padColour = [&] { return Pane().Capture().At(padX, padY).fg; };
  auto slowDoubleClick = [&] {
    Pane().Click(padX, padY);
    // Longer than the fastest setting (1 tick, 55 ms), well within the slowest (20, 1.1 s).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Pane().Click(padX, padY);
  };
  Pane().Keys({"M-o", "m"});
  ASSERT_TRUE(Shows("Mouse options"));
  const auto unlit = padColour();

  Pane().Keys({"Home"});  // the bar is focused: fastest
  slowDoubleClick();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(padColour(), unlit);
  Pane().Keys({"End"});  // slowest
  slowDoubleClick();
  EXPECT_TRUE(Pane().WaitFor([&](const PaneScreen& s) { return s.At(padX, padY).fg != unlit; }));

  // Swap the buttons; from then on the right button opens a menu and the left one does not.
  Pane().Keys({"M-r", "Enter"});
  ASSERT_TRUE(Gone("Mouse options"));
  Pane().Click(7, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(Pane().Capture().Shows("Save as..."));
  RightClick(7, 0);
  EXPECT_TRUE(Shows("Save as..."));
  Pane().Keys({"Escape"});
  QuitCleanly();
}

}  // namespace
