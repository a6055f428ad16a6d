// Saving the desktop, quitting, starting again in the same directory and retrieving it, as a
// user does; and the messages for a missing file and one that is no desktop file.
#include <string>
#include <vector>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// The desktop's rows: the clock above and the memory figure below go their own way.
std::vector<std::string> DesktopRows(const PaneScreen& s) {
  std::vector<std::string> rows;
  for (int y = 1; y < s.Height() - 1; ++y) rows.push_back(s.Row(y));
  return rows;
}

TEST_F(ShellE2E, ASavedDesktopComesBackInTheNextRun) {
  dir.Write("a.txt", "alpha\nbeta\n");
  dir.Write("b.txt", "gamma\n");
  Launch("a.txt b.txt");
  ASSERT_TRUE(Shows("gamma"));
  Pane().Type("typed ");
  Pane().Keys({"F6"});  // a.txt in front, b.txt with its change behind
  ASSERT_TRUE(Shows("alpha"));
  Pane().Keys({"M-o", "s"});
  ASSERT_TRUE(Gone("Retrieve desktop"));
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen&) { return dir.Exists("DRAVLEX.DSK"); }));
  const std::vector<std::string> saved = DesktopRows(Pane().Capture());
  Pane().Keys({"M-x"});
  ASSERT_TRUE(ShowsMessage("has been modified. Save?"));
  Pane().Type("n");
  ASSERT_EQ(Pane().WaitForExit(), 0);
  EXPECT_EQ(dir.Read("b.txt"), "gamma\n");

  Launch();
  WaitForDesktop();
  Pane().Keys({"M-o", "r"});
  ASSERT_TRUE(Shows("alpha"));
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& s) { return DesktopRows(s) == saved; }))
      << Pane().Capture().Text();
  // The change in the window behind came back too, still to be asked about.
  Pane().Keys({"F6"});
  ASSERT_TRUE(Shows("typed gamma"));
  Pane().Keys({"M-x"});
  ASSERT_TRUE(ShowsMessage("has been modified. Save?"));
  Pane().Type("n");
  ASSERT_EQ(Pane().WaitForExit(), 0);
}

TEST_F(ShellE2E, RetrievingWithoutADesktopFileOrFromAnotherFileSaysSo) {
  Launch();
  WaitForDesktop();
  Pane().Keys({"M-o", "r"});
  ASSERT_TRUE(ShowsMessage("Could not open desktop file"));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Could not open"));
  dir.Write("DRAVLEX.DSK", "vantrel desktop file\x1A");
  Pane().Keys({"M-o", "r"});
  ASSERT_TRUE(ShowsMessage("Error: Invalid Desktop file."));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Invalid"));
  QuitCleanly();
}

}  // namespace
