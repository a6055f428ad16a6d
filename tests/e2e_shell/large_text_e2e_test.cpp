// A 10 MB file as a user meets it: opened, edited at its end and its start, saved byte for
// byte, and its changed text carried over a saved desktop into the next run.
#include <string>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

std::string TenMegabytes() {
  std::string text;
  text.reserve(10u << 20);
  std::string line(79, '.');
  for (int i = 0; text.size() + 80 <= (10u << 20); ++i) {
    std::string number = std::to_string(i);
    line.replace(0, 12, "row " + std::string(8 - number.size(), '0') + number);
    text += line + "\n";
  }
  return text;
}

TEST_F(ShellE2E, ATenMegabyteFileIsEditedAtBothEndsSavedAndRestored) {
  const std::string original = TenMegabytes();
  dir.Write("big.txt", original);
  Launch("big.txt");
  ASSERT_TRUE(Shows("row 00000000"));
  Pane().Keys({"C-PgDn"});
  ASSERT_TRUE(Shows("row 00131071"));
  Pane().Type("END");
  ASSERT_TRUE(Shows("131073:4"));  // the line:column indicator
  Pane().Keys({"C-PgUp"});
  Pane().Type("START");
  ASSERT_TRUE(Shows("STARTrow 00000000"));
  Pane().Keys({"F2"});
  const std::string edited = "START" + original + "END";
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen&) { return dir.Read("big.txt") == edited; }))
      << "the saved file differs";
  EXPECT_EQ(dir.Read("big.BAK"), original);

  // Changed again and not saved: the desktop file holds the whole text.
  Pane().Type("MORE");
  Pane().Keys({"M-o", "s"});
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen&) { return dir.Exists("DRAVLEX.DSK"); }));
  Pane().Keys({"M-x"});
  ASSERT_TRUE(ShowsMessage("has been modified. Save?"));
  Pane().Type("n");
  ASSERT_EQ(Pane().WaitForExit(), 0);
  EXPECT_EQ(dir.Read("big.txt"), edited);

  Launch();
  WaitForDesktop();
  Pane().Keys({"M-o", "r"});
  ASSERT_TRUE(Shows("STARTMORErow 00000000"));
  ASSERT_TRUE(Shows("1:10"));
  Pane().Keys({"C-PgDn"});
  ASSERT_TRUE(Shows("END"));
  Pane().Keys({"M-x"});
  ASSERT_TRUE(ShowsMessage("has been modified. Save?"));
  Pane().Type("n");
  ASSERT_EQ(Pane().WaitForExit(), 0);
}

}  // namespace
