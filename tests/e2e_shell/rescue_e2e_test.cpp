// The unsaved texts rescued however the program is made to end: the terminal closed under
// the shell that started it (two hang-ups in a row), repeated terminations, a request that
// comes while the DOS shell runs, and a file name that a terminal would take as commands.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// A text near the editor's limit, different for each file, so that the rescue takes a
// while and a mix-up of two texts shows.
std::string Text(char tag) {
  std::string text;
  for (int line = 0; text.size() < 60000; ++line)
    text += tag + std::to_string(line) + " of the text\n";
  return text;
}

// The process of pid's children whose command is the program, or 0.
int ProgramChildOf(int parent) {
  DIR* proc = opendir("/proc");
  if (!proc) return 0;
  int found = 0;
  while (dirent* e = readdir(proc)) {
    const int pid = std::atoi(e->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || line.find("(dravlex)") == std::string::npos) continue;
    int ppid = 0;
    char state = 0;
    std::istringstream(line.substr(close + 2)) >> state >> ppid;
    if (ppid == parent) found = pid;
  }
  closedir(proc);
  return found;
}

class RescueE2E : public ShellE2E {
 protected:
  static constexpr char kTags[] = {'a', 'b', 'c'};

  // The three files (opened from the command line) each changed by one character typed at
  // its start, going round the windows with Next.
  void EditThreeTexts() {
    for (int window = 0; window < 3; ++window) {
      ASSERT_TRUE(
          Until([](const PaneScreen& s) { return s.Shows("0 of the text") && !s.Shows("*"); },
                "a window not yet edited never came to the front"));
      Pane().Type("*");
      ASSERT_TRUE(Shows("*"));
      Pane().Keys({"F6"});
    }
  }
  void WriteThreeFiles() {
    for (char tag : kTags) dir.Write(std::string(1, tag) + ".txt", Text(tag));
  }
  // Every text in its .save file, byte for byte, and the files themselves untouched.
  void ExpectThreeRescued() {
    for (char tag : kTags) {
      const std::string name(1, tag);
      EXPECT_TRUE(dir.Read(name + ".txt.save") == "*" + Text(tag)) << name << ".txt.save";
      EXPECT_TRUE(dir.Read(name + ".txt") == Text(tag)) << name << ".txt";
    }
  }
};

// The common way to lose work: the terminal window closed with the program running in its
// shell. The program hears the hang-up from the terminal and again from the shell.
TEST_F(RescueE2E, ATerminalClosedUnderItsShellRescuesEveryText) {
  WriteThreeFiles();
  LaunchCommand("bash --norc --noprofile -i", 200, 40);
  ASSERT_TRUE(Shows("bash"));
  Pane().Type(Program() + " a.txt b.txt c.txt\n");
  WaitForDesktop();
  EditThreeTexts();
  const int shell = Pane().ProgramPid();
  const int program = ProgramChildOf(shell);
  ASSERT_GT(program, 0);
  Pane().CloseTerminal();
  EXPECT_TRUE(tmuxtest::WaitUntil([&] { return kill(program, 0) != 0; }, 10000))
      << "the program ended";
  ExpectThreeRescued();
}

TEST_F(RescueE2E, TwoTerminationsAMillisecondApartRescueEveryText) {
  WriteThreeFiles();
  Launch("a.txt b.txt c.txt", 200, 40);
  WaitForDesktop();
  EditThreeTexts();
  const int pid = Pane().ProgramPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  usleep(1000);
  kill(pid, SIGTERM);
  ASSERT_EQ(Pane().WaitForExit(10000), 128 + SIGTERM);
  ExpectThreeRescued();
}

// The user who closed the terminal will not type EXIT: the request is served while the
// DOS shell runs.
TEST_F(RescueE2E, ATerminationWhileTheDosShellRunsRescuesAtOnce) {
  dir.Write("a.txt", "the text\n");
  Launch("a.txt", 200, 40);
  ASSERT_TRUE(Shows("the text"));
  Pane().Type("new ");
  ASSERT_TRUE(Shows("new the text"));
  Pane().Keys({"M-f", "d"});
  ASSERT_TRUE(Shows("Type EXIT to return..."));
  const int pid = Pane().ProgramPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_EQ(Pane().WaitForExit(5000), 128 + SIGTERM);
  EXPECT_EQ(dir.Read("a.txt.save"), "new the text\n");
}

// A name made to set the terminal's title and clear its screen reaches the terminal as
// visible escapes in the report.
TEST_F(RescueE2E, AHostileNameInTheReportIsShownNotObeyed) {
  const std::string hostile = "x\x1b]0;owned\x07y\x1b[2Jz.txt";
  dir.Write(hostile, "text\n");
  Launch("'x'*'z.txt'", 200, 40);  // the shell puts the name in
  ASSERT_TRUE(Shows("text"));
  Pane().Type("new ");
  ASSERT_TRUE(Shows("new text"));
  const int pid = Pane().ProgramPid();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_EQ(Pane().WaitForExit(5000), 128 + SIGTERM);
  EXPECT_EQ(dir.Read(hostile + ".save"), "new text\n");
  EXPECT_NE(Pane().Query("#{pane_title}"), "owned");
  const std::string shown = dir.File("x\\e]0;owned\\x07y\\e[2Jz.txt");
  EXPECT_TRUE(Pane().Capture().Shows("the unsaved text of " + shown + " is in " + shown + ".save"))
      << Pane().Capture().Text();
}

}  // namespace
