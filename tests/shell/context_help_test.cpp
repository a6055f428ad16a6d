// Context help through the program's event fetch: F1 opens the help window on the current
// context and not a second time from inside it; a missing help file is reported; presses of
// any button but the left one alone do nothing; the help file is found in the first of its
// three places.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "help/topic_window.h"
#include "shell/shell_help.h"
#include "shell/shell_texts.h"
#include "tests/shell/shell_world.h"

namespace {

class ContextHelpTest : public ShellTest {
 protected:
  void InstallShippedHelp() {
    std::ifstream shipped(std::string(DRAVLEX_BINARY_DIR) + "/KLVHELP.HLP", std::ios::binary);
    Scratch().Write(std::string(txtHelpFileName),
                    {std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()});
  }
  int HelpWindows() {
    int n = 0;
    App().ForEach([&](TView* p) { n += dynamic_cast<TTopicWindow*>(p) != nullptr; });
    return n;
  }
  void Press(TPoint where, int buttons) {
    Then([this, where, buttons] {
      Backend().PushMouse(where, static_cast<std::uint8_t>(buttons));
      Backend().PushMouse(where, 0);
    });
  }
};

TEST_F(ContextHelpTest, F1OpensHelpOnTheWholeScreenOnceAndEscClosesIt) {
  InstallShippedHelp();
  Start();
  Keys({kbF1});
  Then([&] {
    EXPECT_EQ(HelpWindows(), 1);
    EXPECT_TRUE(App().HelpActive);
    // Centred on the whole screen, not on the desktop below the menu bar.
    EXPECT_NE(Row(3).find("Help"), std::string::npos);
    EXPECT_EQ(Row(4, 17, 7), "DRAVLEX");
  });
  Keys({kbF1});
  Then([&] { EXPECT_EQ(HelpWindows(), 1); });
  Keys({kbEsc});
  Then([&] {
    EXPECT_EQ(HelpWindows(), 0);
    EXPECT_FALSE(App().HelpActive);
    EXPECT_FALSE(OnScreen("DRAVLEX"));
  });
  RunApp();
}

TEST_F(ContextHelpTest, F1InAMenuShowsTheHighlightedItemsTopic) {
  InstallShippedHelp();
  Start();
  Keys({kbAltE});
  Keys({kbF1});
  Then([&] { EXPECT_EQ(Row(4, 17, 20), "Undo (Alt+Backspace)"); });
  Keys({kbEsc});
  Then([&] { EXPECT_TRUE(OnScreen("Show clipboard")); });
  Keys({kbEsc});
  RunApp();
}

TEST_F(ContextHelpTest, MissingHelpFileIsReportedAndNothingOpens) {
  Start();
  // The test program's own directory and the installed data directory hold no help file
  // either: the build leaves it at the top of the build tree only.
  ASSERT_EQ(LocateHelpFile(), "");
  Keys({kbF1});
  Then([&] {
    EXPECT_TRUE(MessageShown(std::string(txtNoHelpFile)));
    EXPECT_EQ(HelpWindows(), 0);
  });
  Keys({kbEnter});
  Then([&] {
    EXPECT_FALSE(App().HelpActive);
    EXPECT_FALSE(MessageShown(std::string(txtNoHelpFile)));
  });
  RunApp();
}

TEST_F(ContextHelpTest, OnlyTheLeftButtonAloneActsAlsoOnMenuBarAndStatusLine) {
  Start();
  const TPoint fileMenu{7, 0};
  const TPoint exitKey{3, 24};  // "Alt-X Exit" on the status line
  for (int buttons : {int{mbRightButton}, int{mbMiddleButton}, mbLeftButton | mbRightButton}) {
    Press(fileMenu, buttons);
    Then([&] { EXPECT_FALSE(OnScreen("Save as...")); });
    Press(exitKey, buttons);
  }
  // Swapped buttons: the right button is the left one from then on.
  Then([] { MouseReverse = true; });
  Press(fileMenu, mbRightButton);
  Then([&] { EXPECT_TRUE(OnScreen("Save as...")); });
  Keys({kbEsc});
  Then([] { MouseReverse = false; });
  RunApp();
}

class HelpLocatorTest : public ShellTest {
 protected:
  void Place(const std::string& dir) {
    if (!dir.empty()) mkdir(Scratch().File(dir).c_str(), 0755);
    Scratch().Write((dir.empty() ? "" : dir + "/") + std::string(txtHelpFileName), "FBHF");
  }
};

// The data beside the program is where an install under any prefix puts it; the configured
// data directory is where an install under the configured prefix does.
TEST_F(HelpLocatorTest, CurrentDirectoryThenProgramDirectoryThenDataBesideItThenDataDirectory) {
  const std::string program = Scratch().File("bin/dravlex");
  const std::string configured = Scratch().File("configured");
  for (const char* dir : {"bin", "share", "share/dravlex", "configured"})
    mkdir(Scratch().File(dir).c_str(), 0755);
  struct Case {
    bool inCurrent, inProgramDir, besideProgram, inDataDir;
    std::string expected;
  };
  const Case cases[] = {
      {true, true, true, true, "KLVHELP.HLP"},
      {false, true, true, true, Scratch().File("bin/KLVHELP.HLP")},
      {false, false, true, true, Scratch().File("bin/../share/dravlex/KLVHELP.HLP")},
      {false, false, false, true, Scratch().File("configured/KLVHELP.HLP")},
      {false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    for (const char* dir : {"", "bin", "share/dravlex", "configured"})
      std::remove(Scratch()
                      .File(std::string(dir) + (*dir ? "/" : "") + std::string(txtHelpFileName))
                      .c_str());
    if (c.inCurrent) Place("");
    if (c.inProgramDir) Place("bin");
    if (c.besideProgram) Place("share/dravlex");
    if (c.inDataDir) Place("configured");
    EXPECT_EQ(FindHelpFile(program, "../share/dravlex", configured), c.expected)
        << c.inCurrent << c.inProgramDir << c.besideProgram << c.inDataDir;
  }
}

TEST_F(HelpLocatorTest, DirectoriesNamedLikeTheFileAreSkippedAndLongPathsAreNotCut) {
  mkdir(Scratch().File("KLVHELP.HLP").c_str(), 0755);
  // A program directory far longer than 79 characters, whose name holds a ';' as well.
  std::string deep = "a;b";
  while (deep.size() < 120) deep += "/directory";
  std::string made;
  for (std::size_t from = 0; from < deep.size();) {
    const std::size_t slash = deep.find('/', from);
    made = deep.substr(0, slash);
    mkdir(Scratch().File(made).c_str(), 0755);
    from = slash == std::string::npos ? deep.size() : slash + 1;
  }
  Place(deep);
  EXPECT_EQ(FindHelpFile(Scratch().File(deep + "/dravlex"), "", ""),
            Scratch().File(deep + "/KLVHELP.HLP"));
  // Beyond what the system takes as a path: not found, and nothing else in its place.
  const std::string tooLong = Scratch().File(std::string(5000, 'x') + "/dravlex");
  EXPECT_EQ(FindHelpFile(tooLong, "../share/dravlex", ""), "");
}

}  // namespace
