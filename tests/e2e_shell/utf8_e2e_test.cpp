// UTF-8 in a terminal: a UTF-8 text with accents and box lines shown, edited and saved as
// UTF-8; UTF-8 file names in the title and the file dialog; a copy reaching the terminal's
// clipboard as one OSC 52 sequence by default, and none where it must not go.
#include <sstream>
#include <string>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

using tmuxtest::WaitUntil;

TEST_F(ShellE2E, AUtf8TextWithAccentsAndBoxLinesIsShownEditedAndSavedAsUtf8) {
  const std::string text = "┌──────┐\n│Café  │\n└──────┘\n";
  dir.Write("menu.txt", text);
  Launch("menu.txt");
  ASSERT_TRUE(Shows("│Café  │"));
  PaneScreen s = Pane().Capture();
  EXPECT_EQ(s.Row(2, 1, 8), "┌──────┐");
  EXPECT_EQ(s.Row(4, 1, 8), "└──────┘");
  EXPECT_NE(s.Row(1).find(" " + dir.File("menu.txt") + " "), std::string::npos) << s.Row(1);
  Pane().Keys({"Down", "End"});
  Pane().Type("ü");
  ASSERT_TRUE(Shows("│Café  │ü"));
  Pane().Keys({"BSpace", "BSpace"});  // ü, then the box line: one character each
  Pane().Type("ñ");
  ASSERT_TRUE(Shows("│Café  ñ"));
  Pane().Keys({"F2"});
  const std::string expected = "┌──────┐\n│Café  ñ\n└──────┘\n";
  EXPECT_TRUE(WaitUntil([&] { return dir.Read("menu.txt") == expected; }, 5000))
      << dir.Read("menu.txt");
  EXPECT_EQ(dir.Read("menu.BAK"), text);
  QuitCleanly();
}

TEST_F(ShellE2E, Utf8FileNamesShowInTheTitleAndTheFileDialogAndOpen) {
  dir.Write("Übung.txt", "first\n");
  dir.Write("naïve.txt", "second\n");
  Launch("Übung.txt");
  ASSERT_TRUE(Shows(dir.File("Übung.txt")));
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  Pane().Type("*.txt");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("naïve.txt"));
  EXPECT_TRUE(Pane().Capture().Shows("Übung.txt"));
  // The list (sorted by bytes: "n" before "Ü"), its first entry, opened.
  Pane().Keys({"Tab"});
  ASSERT_TRUE(Shows(dir.Path() + "/*.txt"));  // the pane's path line
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("second"));
  EXPECT_NE(Pane().Capture().Row(1).find(dir.File("naïve.txt")), std::string::npos)
      << Pane().Capture().Text();
  QuitCleanly();
}

// Inside tmux the sequence goes out by default; tmux takes it with set-clipboard on.
TEST_F(ShellE2E, ACopySendsOneOsc52SequenceHoldingTheSelection) {
  dir.Write("a.txt", "Café crème\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("Café crème"));
  Pane().Server().Run({"set-option", "-g", "set-clipboard", "on"});
  Pane().Keys({"S-Right", "S-Right", "S-Right", "S-Right", "C-IC"});
  std::string buffers;
  EXPECT_TRUE(WaitUntil(
      [&] {
        buffers = Pane().Server().Output({"list-buffers", "-F", "#{buffer_name}"});
        return !buffers.empty();
      },
      5000));
  std::istringstream names(buffers);
  int count = 0;
  for (std::string name; std::getline(names, name);) count += !name.empty();
  EXPECT_EQ(count, 1) << buffers;  // one sequence made one buffer
  EXPECT_EQ(Pane().Server().Output({"show-buffer"}), "Café");
  QuitCleanly();
}

// Where the terminal is not known to take it (screen, here) or the setting says no, a copy
// reaches the clipboard window only.
TEST_F(ShellE2E, NoOsc52SequenceWhereItMustNotGo) {
  dir.Write("a.txt", "Café crème\n");
  for (const char* how : {"env -u TMUX TERM=screen", "DRAVLEX_OSC52=0"}) {
    SCOPED_TRACE(how);
    LaunchCommand(std::string(how) + " " + Program() + " a.txt");
    ASSERT_TRUE(Shows("Café crème"));
    Pane().Server().Run({"set-option", "-g", "set-clipboard", "on"});
    Pane().Keys({"S-Right", "S-Right", "S-Right", "S-Right", "C-IC", "M-e", "s"});
    ASSERT_TRUE(Shows("Clipboard"));
    EXPECT_EQ(Pane().Server().Output({"list-buffers", "-F", "#{buffer_name}"}), "");
    Pane().Keys({"M-F3"});
    QuitCleanly();
  }
}

}  // namespace
