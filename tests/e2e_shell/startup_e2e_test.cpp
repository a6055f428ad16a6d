// Start, first screen, menus and the way out, as a user sees them in a terminal.
#include <stdio.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

// A pane captured with its attributes, without the colour changes.
std::string WithoutColours(const std::string& captured) {
  std::string out;
  for (std::size_t i = 0; i < captured.size(); ++i) {
    if (captured[i] == '\x1b' && i + 1 < captured.size() && captured[i + 1] == '[') {
      std::size_t end = captured.find_first_not_of("0123456789;:", i + 2);
      if (end != std::string::npos && captured[end] == 'm') {
        i = end;
        continue;
      }
    }
    out += captured[i];
  }
  return out;
}

TEST_F(ShellE2E, BannerThenEmptyDesktopThenFarewell) {
  Launch();
  ASSERT_TRUE(Shows("KaLVoRiN File Zorbler Fot PCB/Text Format Files"));
  PaneScreen banner = Pane().Capture();
  EXPECT_EQ(banner.RowOf("Coded By: Torvek [KLV PREZ]"),
            banner.RowOf("KaLVoRiN File Zorbler Fot PCB/Text Format Files") + 1);
  WaitForDesktop();
  const PaneScreen s = Pane().Capture();
  EXPECT_EQ(s.Row(0, 0, 40), "  ≡  File  Edit  Search  Window  Options");
  EXPECT_EQ(s.Row(24, 0, 53), " Alt-X Exit  F1 Help  F3 Open  Alt-F3 Close  F5 Zoom ");
  for (int y = 1; y < 24; ++y) {
    std::string shade;
    for (int i = 0; i < 80; ++i) shade += "░";
    ASSERT_EQ(s.Row(y), shade) << y;
  }
  EXPECT_TRUE(HasAttr(s.At(10, 10), 0x71));  // the desktop
  EXPECT_TRUE(HasAttr(s.At(5, 0), 0x74));    // "File": its hot letter
  EXPECT_TRUE(HasAttr(s.At(6, 0), 0x70));    // and the rest
  EXPECT_TRUE(HasAttr(s.At(1, 24), 0x74));   // "Alt-X", the key's highlight
  EXPECT_TRUE(HasAttr(s.At(7, 24), 0x70));   // "Exit"
  const int zoom = s.ColumnOf("F5 Zoom", 24);
  EXPECT_TRUE(HasAttr(s.At(zoom + 3, 24), 0x78));  // Zoom is disabled: no window

  Pane().Keys({"M-x"});
  ASSERT_EQ(Pane().WaitForExit(), 0);
  ASSERT_TRUE(Shows("KaLVoRiN File Zorbler - Coded By: Torvek"));
  const PaneScreen end = Pane().Capture();
  EXPECT_EQ(end.Row(0), "KaLVoRiN File Zorbler - Coded By: Torvek" + std::string(40, ' '));
  for (int y = 1; y < 25; ++y) EXPECT_EQ(end.Row(y), std::string(80, ' ')) << y;
}

struct MenuLook {
  std::string open;  // the key that opens the menu
  std::vector<std::string> disabled;
  std::vector<std::string> enabled;
};

TEST_F(ShellE2E, MenusShowWhatCanBeDoneWithoutAWindow) {
  Launch();
  WaitForDesktop();
  // The highlighted first item is left out: its colour is the selection's.
  const MenuLook menus[] = {
      {"M-e", {"Cut", "Copy", "Paste", "Clear"}, {"Show clipboard"}},
      {"M-s", {"Replace...", "Search again"}, {}},
      {"M-f",
       {"Save ", "Save as..."},
       {"Open...", "Save all", "Change dir...", "DOS shell", "Exit"}},
      {"M-w", {"Cascade", "Close all", "Size/Move", "Zoom", "Next", "Previous", "Close"}, {}},
  };
  for (const MenuLook& m : menus) {
    SCOPED_TRACE(m.open);
    Pane().Keys({m.open});
    ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& s) {
      return s.Shows(m.disabled.empty() ? m.enabled.front() : m.disabled.front());
    }));
    const PaneScreen s = Pane().Capture();
    const auto look = [&](const std::string& label, int attr) {
      const int y = s.RowOf(label);
      ASSERT_GT(y, 0) << label << "\n" << s.Text();
      // The label's last letter, which is never the hot one here.
      const int x = s.ColumnOf(label, y) + static_cast<int>(label.find_last_not_of(' '));
      EXPECT_TRUE(HasAttr(s.At(x, y), attr)) << label;
    };
    for (const std::string& label : m.disabled) look(label, 0x78);
    for (const std::string& label : m.enabled) look(label, 0x70);
    Pane().Keys({"Escape"});
    ASSERT_TRUE(Gone(m.disabled.empty() ? m.enabled.front() : m.disabled.front()));
  }
  QuitCleanly();
}

std::string RunCaptured(const std::string& command, int& status) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    status = pclose(p);
  }
  return out;
}

TEST_F(ShellE2E, HelpAndVersionNeedNoTerminal) {
  int status = -1;
  const std::string usage = RunCaptured(Program() + " --help < /dev/null", status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(usage.find("Usage: dravlex [--cp437] [FILE...]"), std::string::npos);
  EXPECT_NE(usage.find("  --cp437    load and save every text as its raw bytes"),
            std::string::npos);
  EXPECT_EQ(usage.find("KaLVoRiN"), std::string::npos);
  const std::string version = RunCaptured(Program() + " --version < /dev/null", status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(version.rfind("dravlex ", 0), 0u);
}

TEST_F(ShellE2E, RefusesToRunWithoutATerminal) {
  int status = -1;
  const std::string out = RunCaptured(Program() + " a.txt < /dev/null 2>&1", status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_NE(out.find("not a terminal"), std::string::npos);
  EXPECT_EQ(out.find("KaLVoRiN"), std::string::npos);
  EXPECT_FALSE(dir.Exists("a.txt"));
}

TEST_F(ShellE2E, AnUnknownOptionGetsTheUsageAndAFileAfterTheEndMarkerOpens) {
  for (const std::string option : {"-h", "--bogus"}) {
    int status = -1;
    const std::string out =
        RunCaptured(Program() + " " + option + " 2>&1 >/dev/null < /dev/null", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << option;
    EXPECT_EQ(out.rfind("dravlex: unknown option '" + option + "'\nUsage: dravlex", 0), 0u)
        << option << ": " << out;
    EXPECT_FALSE(dir.Exists(option));
  }
  dir.Write("-h", "a file whose name looks like an option\n");
  Launch("-- -h");
  ASSERT_TRUE(Shows("a file whose name looks like an option"));
  EXPECT_TRUE(Pane().Capture().Shows(dir.File("-h")));
  QuitCleanly();
}

// Without cursor addressing a full screen is a stream of garbage: say so, exit 2.
TEST_F(ShellE2E, ATerminalThatCannotPlaceTheCursorIsRefusedWithAMessage) {
  struct Case {
    std::string term, message;
  };
  const Case cases[] = {
      {"dumb", "dravlex: the terminal type \"dumb\" cannot place the cursor"},
      {"no-such-terminal", "dravlex: the terminal type \"no-such-terminal\" is not known"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    LaunchCommand("TERM=" + c.term + " " + Program() + " a.txt");
    ASSERT_EQ(Pane().WaitForExit(), 2);
    const PaneScreen s = Pane().Capture();
    EXPECT_TRUE(s.Shows(c.message)) << s.Text();
    EXPECT_FALSE(s.Shows("KaLVoRiN")) << "no banner either";
    EXPECT_EQ(Pane().Query("#{alternate_on}"), "0");
  }
}

// Without UTF-8 the frames are drawn with the terminal's line-drawing set, as each entry
// switches to it. A delay request in the entry ("$<2>" after a vt220's switch) is not for
// the terminal: sent as it stood it showed as text all over the frames. Where the switch is
// a shift to the second set (^N: linux, screen), tmux shows plain letters until that set is
// made the line-drawing one.
TEST_F(ShellE2E, FramesUseTheLineDrawingSetOfEveryEntryWithoutUtf8) {
  dir.Write("a.txt", "text\n");
  for (const char* term : {"vt220", "linux", "screen"}) {
    SCOPED_TRACE(term);
    LaunchCommand("TERM=" + std::string(term) + " LANG=C LC_ALL=C " + Program() + " a.txt");
    ASSERT_TRUE(Pane().WaitForText("Alt-X Exit")) << Pane().Capture().Text();
    // tmux's capture keeps the set's own letters (l q k x are corners and lines, ^ the
    // scroll bar's arrow) and marks the cells of the set with ^N ... ^O.
    std::vector<std::string> rows;
    const bool framed = tmuxtest::WaitUntil(
        [&] {
          std::istringstream lines(WithoutColours(Pane().Server().CaptureWithAttributes()));
          rows.clear();
          for (std::string line; std::getline(lines, line);) rows.push_back(line);
          return rows.size() > 2 && rows[1].starts_with("\x0elq\x0f[#]") &&
                 rows[1].ends_with("[|]\x0eqk") && rows[2].find("text") != std::string::npos;
        },
        5000, 25);
    std::string shown;
    for (const std::string& row : rows) shown += row + "\n";
    EXPECT_TRUE(framed) << shown;
    EXPECT_EQ(shown.find("$<"), std::string::npos) << shown;
  }
}

}  // namespace
