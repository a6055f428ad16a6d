// The program's ways of ending other than Alt+X in a terminal: a save past the file-size
// limit, a request to terminate, the terminal gone. No text the user typed may be lost, no
// file replaced, and the terminal is left as it was found.
#include <signal.h>

#include <string>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "line " + std::to_string(i) + " of a text too long to save\n";
  return text;
}

TEST_F(ShellE2E, ASaveBeyondTheFileSizeLimitFailsWithItsMessageAndKeepsTheText) {
  const std::string original = Lines(100);  // about 3.5 KB, above either block size of ulimit
  dir.Write("big.txt", original);
  LaunchCommand("sh -c 'ulimit -f 2; exec " + Program() + " big.txt'");
  ASSERT_TRUE(Shows("line 0 of"));
  Pane().Type("more ");
  Pane().Keys({"F2"});
  ASSERT_TRUE(ShowsMessage("Error writing file " + dir.File("big.txt") + "."));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Error"));
  EXPECT_EQ(dir.Read("big.txt"), original);
  Pane().Keys({"M-x"});  // still running, and the text still counts as modified
  ASSERT_TRUE(ShowsMessage(dir.File("big.txt") + " has been modified. Save?"));
  Pane().Keys({"n"});
  ASSERT_EQ(Pane().WaitForExit(), 0);
}

TEST_F(ShellE2E, TerminationSavesEveryUnsavedTextAsideAndSaysWhere) {
  dir.Write("kept.txt", "kept as it is\n");
  dir.Write("edited.txt", "edited text\n");
  dir.Write("edited.txt.save", "an older save\n");
  Launch("kept.txt edited.txt", 200, 25);  // wide enough for the report lines unwrapped
  ASSERT_TRUE(Shows("edited text"));
  Pane().Type("newly ");
  Pane().Keys({"M-f", "n"});
  ASSERT_TRUE(Shows("Untitled"));
  Pane().Type("untitled words");
  ASSERT_TRUE(Shows("untitled words"));
  const int pid = Pane().ProgramPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_EQ(Pane().WaitForExit(), 128 + SIGTERM);

  EXPECT_EQ(dir.Read("edited.txt"), "edited text\n");         // the file itself untouched
  EXPECT_EQ(dir.Read("edited.txt.save"), "an older save\n");  // never over another file
  EXPECT_EQ(dir.Read("edited.txt.save.1"), "newly edited text\n");
  EXPECT_EQ(dir.Read("dravlex.save"), "untitled words");
  EXPECT_FALSE(dir.Exists("kept.txt.save"));  // nothing to save there
  EXPECT_EQ(Pane().Query("#{alternate_on}"), "0");
  EXPECT_EQ(Pane().Query("#{mouse_any_flag}#{mouse_button_flag}#{cursor_flag}"), "001");
  const PaneScreen s = Pane().Capture();
  EXPECT_TRUE(s.Shows("dravlex: the unsaved text of " + dir.File("edited.txt") + " is in " +
                      dir.File("edited.txt.save.1")))
      << s.Text();
  EXPECT_TRUE(s.Shows("dravlex: an unsaved untitled text is in " + dir.File("dravlex.save")))
      << s.Text();
}

// With hang-ups ignored (as under nohup) the program learns that its terminal is gone
// only from reading it; it must save all the same.
TEST_F(ShellE2E, TheTerminalGoingAwaySavesTheUnsavedTextAside) {
  LaunchCommand("sh -c \"trap '' HUP; exec " + Program() + "\"");
  ASSERT_TRUE(Shows("Alt-X Exit"));
  Pane().Keys({"M-f", "n"});
  ASSERT_TRUE(Shows("Untitled"));
  Pane().Type("typed before the terminal went");
  ASSERT_TRUE(Shows("typed before the terminal went"));
  const int pid = Pane().ProgramPid();
  ASSERT_GT(pid, 0);
  Pane().CloseTerminal();
  EXPECT_TRUE(tmuxtest::WaitUntil([&] { return kill(pid, 0) != 0; }, 5000)) << "the program ended";
  EXPECT_EQ(dir.Read("dravlex.save"), "typed before the terminal went");
}

}  // namespace
