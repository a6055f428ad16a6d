// The Search and Window menus, the clipboard, the directory dialog, the shell escape and a
// resized terminal, as a user meets them.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/e2e_shell/e2e_fixture.h"

namespace {

std::string Lines(int from, int count) {
  std::string text;
  for (int i = from; i < from + count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST_F(ShellE2E, FindAndReplaceDialogsAreLaidOutAsBuilt) {
  dir.Write("a.txt", "alpha\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("alpha"));
  Pane().Keys({"M-s", "f"});
  ASSERT_TRUE(Shows("Text to find"));
  PaneScreen s = Pane().Capture();
  // 38 x 12 centred on the desktop: columns 21 to 58, screen rows 6 to 17.
  EXPECT_EQ(s.Row(6, 21, 1), "╔");
  EXPECT_EQ(s.Row(17, 58, 1), "╝");
  EXPECT_NE(s.Row(6).find(" Find "), std::string::npos);
  EXPECT_EQ(s.Row(8, 23, 13), " Text to find");
  EXPECT_EQ(s.Row(9, 53, 3), "▐↓▌");
  EXPECT_EQ(s.Row(11, 24, 19), " [ ] Case sensitive");
  EXPECT_EQ(s.Row(12, 24, 21), " [ ] Whole words only");
  EXPECT_EQ(s.ColumnOf("OK", 15), 38);
  EXPECT_EQ(s.ColumnOf("Cancel", 15), 48);
  Pane().Type("omega");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(ShowsMessage("Search string not found."));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Search string"));

  Pane().Keys({"M-s", "r"});
  ASSERT_TRUE(Shows("New text"));
  s = Pane().Capture();
  // 40 x 16: columns 20 to 59, screen rows 4 to 19; the text to find is offered again.
  EXPECT_EQ(s.Row(4, 20, 1), "╔");
  EXPECT_EQ(s.Row(19, 59, 1), "╝");
  EXPECT_EQ(s.Row(6, 22, 13), " Text to find");
  EXPECT_NE(s.Row(7, 23, 31).find("omega"), std::string::npos);
  EXPECT_EQ(s.Row(7, 54, 3), "▐↓▌");
  EXPECT_EQ(s.Row(9, 22, 10), " New text ");
  EXPECT_EQ(s.Row(10, 54, 3), "▐↓▌");
  EXPECT_EQ(s.Row(12, 23, 19), " [ ] Case sensitive");
  EXPECT_EQ(s.Row(13, 23, 21), " [ ] Whole words only");
  EXPECT_EQ(s.Row(14, 23, 22), " [X] Prompt on replace");
  EXPECT_EQ(s.Row(15, 23, 16), " [ ] Replace all");
  EXPECT_EQ(s.ColumnOf("OK", 17), 40);
  EXPECT_EQ(s.ColumnOf("Cancel", 17), 49);
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("New text"));
  QuitCleanly();
}

TEST_F(ShellE2E, ReplacePromptKeepsAwayFromTheCursor) {
  // A match on the first line (screen row 2) and one on line 16 (screen row 17).
  dir.Write("a.txt", "cat\n" + Lines(2, 14) + "cat\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("line 2"));
  Pane().Keys({"M-s", "r"});
  ASSERT_TRUE(Shows("New text"));
  Pane().Type("cat");
  Pane().Keys({"Tab"});
  Pane().Type("dog");
  Pane().Keys({"Tab", "Down", "Down", "Down", "Space", "Enter"});  // "Replace all" too
  ASSERT_TRUE(Shows("Replace this occurence?"));
  PaneScreen s = Pane().Capture();
  // Desktop rows 14 to 20 are screen rows 15 to 21, columns 20 to 59.
  EXPECT_EQ(s.Row(15, 20, 1), "╔");
  EXPECT_NE(s.Row(15).find("Information"), std::string::npos);
  EXPECT_EQ(s.Row(21, 59, 1), "╝");
  Pane().Keys({"y"});
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& p) {
    return p.Row(2).find("dog") != std::string::npos && p.Shows("Replace this occurence?");
  }));
  s = Pane().Capture();
  // The cursor is on screen row 17 now: the prompt stays at the top, screen rows 2 to 8.
  EXPECT_EQ(s.Row(2, 20, 1), "╔");
  EXPECT_EQ(s.Row(8, 59, 1), "╝");
  Pane().Keys({"n"});
  ASSERT_TRUE(Gone("Replace this occurence?"));
  Pane().Keys({"F2"});
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen&) { return dir.Read("a.txt")[0] == 'd'; }));
  EXPECT_EQ(dir.Read("a.txt"), "dog\n" + Lines(2, 14) + "cat\n");
  QuitCleanly();
}

TEST_F(ShellE2E, WindowMenuMovesBetweenAndArrangesWindows) {
  dir.Write("a.txt", "first\n");
  dir.Write("b.txt", "second\n");
  Launch("a.txt b.txt");
  ASSERT_TRUE(Shows("second"));
  Pane().Keys({"M-w", "t"});  // Tile: one above the other
  ASSERT_TRUE(
      Pane().WaitFor([](const PaneScreen& s) { return s.Shows("first") && s.Shows("second"); }));
  PaneScreen s = Pane().Capture();
  EXPECT_NE(s.RowOf("first"), s.RowOf("second"));
  Pane().Keys({"M-w", "a"});  // Cascade: the front window one step in
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& p) { return p.Row(2, 1, 1) == "╔"; }));
  Pane().Keys({"F6"});  // Next: a.txt comes to the front
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& p) {
    return p.Row(1).find(dir.File("a.txt")) != std::string::npos;
  })) << Pane().Capture().Text();
  Pane().Keys({"F5"});  // Zoom: over the whole desktop
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& p) {
    return p.Row(1, 0, 1) == "╔" && p.Row(23, 79, 1) == "┘";
  })) << Pane().Capture().Text();
  Pane().Keys({"C-F5", "Right", "Down", "Enter"});  // Size/Move: one cell right and down
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& p) { return p.Row(2, 1, 1) == "╔"; }))
      << Pane().Capture().Text();
  Pane().Keys({"M-1"});       // editor windows have no number: nothing changes
  Pane().Keys({"M-w", "o"});  // "Close all" is disabled: the menu stays open
  ASSERT_TRUE(Shows("Close all"));
  EXPECT_TRUE(Pane().Capture().Shows("first"));
  Pane().Keys({"Escape", "Escape"});
  ASSERT_TRUE(Gone("Close all"));
  Pane().Type("changed ");
  Pane().Keys({"M-f", "l"});  // "Save all": nothing is saved
  ASSERT_TRUE(Gone("Save all"));
  ASSERT_TRUE(Shows("changed first"));
  EXPECT_EQ(dir.Read("a.txt"), "first\n");
  Pane().Keys({"M-F3", "n"});  // closed without saving: b.txt is in front again
  ASSERT_TRUE(Shows(dir.File("b.txt")));
  ASSERT_TRUE(Gone(dir.File("a.txt")));
  Pane().Keys({"M-F3"});
  ASSERT_TRUE(Gone("second"));
  EXPECT_EQ(dir.Read("a.txt"), "first\n");
  QuitCleanly();
}

TEST_F(ShellE2E, ClipboardWindowAndChangeDirectory) {
  ASSERT_EQ(mkdir(dir.File("sub").c_str(), 0700), 0);
  dir.Write("sub/PUBLIC", "in the subdirectory\n");
  Launch();
  WaitForDesktop();
  Pane().Keys({"M-e", "s"});
  ASSERT_TRUE(Shows("Clipboard"));
  Pane().Keys({"M-F3"});
  ASSERT_TRUE(Gone("Clipboard"));
  Pane().Keys({"M-f", "c"});
  ASSERT_TRUE(Shows("Directory name"));
  EXPECT_TRUE(Pane().Capture().Shows("Help"));
  Pane().Type(dir.File("sub"));
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Gone("Directory name"));
  Pane().Keys({"F3", "Enter"});
  ASSERT_TRUE(Shows("in the subdirectory"));
  QuitCleanly();
}

TEST_F(ShellE2E, DosShellComesBackToTheSameDesktop) {
  dir.Write("a.txt", "still here\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("still here"));
  Pane().Keys({"M-f", "d"});
  ASSERT_TRUE(Shows("Type EXIT to return..."));
  Pane().Type("echo from the shell > shell.txt; grep SigIgn /proc/$$/status > ignored.txt; exit");
  Pane().Keys({"Enter"});
  ASSERT_TRUE(Shows("still here"));
  WaitForDesktop();
  EXPECT_EQ(dir.Read("shell.txt"), "from the shell\n");
  // The file-size signal the program ignores for itself is the shell's default again.
  const std::string ignored = dir.Read("ignored.txt");
  ASSERT_EQ(ignored.rfind("SigIgn:", 0), 0u) << ignored;
  EXPECT_EQ(std::stoull(ignored.substr(7), nullptr, 16) & (1ull << (SIGXFSZ - 1)), 0u);
  QuitCleanly();
}

TEST_F(ShellE2E, AResizedTerminalIsFilled) {
  dir.Write("a.txt", "text\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("text"));
  Pane().Resize(100, 30);
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& s) {
    return s.Height() == 30 && s.Row(29).rfind(" Alt-X Exit", 0) == 0;
  })) << Pane().Capture().Text();
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& s) {
    return s.Row(1, 99, 1) == "╗" && s.Row(28, 0, 1) == "╚";
  })) << Pane().Capture().Text();
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  Pane().Keys({"Escape"});
  QuitCleanly();
}

// Through resizes, wider, narrower, taller and lower (with the cursor on the window's last
// row, where tmux drops rows from the top), each row of a text wider than any of them shows
// its line cut at the window's new edge, the frame and the scroll bar beside it.
TEST_F(ShellE2E, ResizedRowsShowTheirLinesWhole) {
  constexpr int kLines = 40;
  auto line = [](int i) {
    std::string l = "line " + std::to_string(i) + " ";
    while (l.size() < 130) l += static_cast<char>('a' + (l.size() + i) % 26);
    return l;
  };
  std::string text;
  for (int i = 0; i < kLines; ++i) text += line(i) + "\n";
  dir.Write("a.txt", text);
  Launch("a.txt");
  ASSERT_TRUE(Shows("line 0 "));
  auto drawn = [&line](int w, int h) {
    return [&line, w, h](const PaneScreen& s) {
      if (s.Width() != w || s.Height() != h ||
          s.Row(0).find("  File  Edit  ") == std::string::npos || s.Row(1, 0, 1) != "╔" ||
          s.Row(1, w - 1, 1) != "╗")
        return false;
      const std::string top = s.Row(2, 1, w - 2);
      if (top.rfind("line ", 0) != 0) return false;
      const int first = std::atoi(top.c_str() + 5);
      for (int y = 2; y < h - 2; ++y) {
        const int i = first + y - 2;
        const std::string want =
            i < kLines ? line(i).substr(0, static_cast<std::size_t>(w - 2)) : std::string();
        std::string got = s.Row(y, 1, w - 2);
        got.erase(got.find_last_not_of(' ') + 1);
        if (s.Row(y, 0, 1) != "║" || got != want || s.Row(y, w - 1, 1) == " ") return false;
      }
      return s.Row(h - 2, 0, 1) == "╚" && s.Row(h - 1).rfind(" Alt-X Exit", 0) == 0;
    };
  };
  auto resize = [&](int w, int h) {
    Pane().Resize(w, h);
    return Pane().WaitFor(drawn(w, h));
  };
  // Long enough for the writer to take its rows as landed, which it then keeps.
  auto landed = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
  landed();
  ASSERT_TRUE(resize(90, 30)) << Pane().Capture().Text();
  landed();
  ASSERT_TRUE(resize(84, 30)) << Pane().Capture().Text();
  Pane().Keys({"C-PageDown"});
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& s) { return s.RowOf("line 39 ") > 20; }))
      << Pane().Capture().Text();
  ASSERT_TRUE(resize(96, 24)) << Pane().Capture().Text();
  QuitCleanly();
}

// Every cell the same glyph in the same colours (a blank's foreground does not show; the
// terminal may have cleared it with another), apart from the clock and the memory figure,
// which change on their own.
bool SameScreen(const PaneScreen& a, const PaneScreen& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const int right = a.Width() - 10;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      if ((y == 0 || y == a.Height() - 1) && x >= right) continue;
      const PaneCell &p = a.At(x, y), &q = b.At(x, y);
      if (p.glyph != q.glyph || p.bg != q.bg || (p.glyph != " " && p.fg != q.fg)) return false;
    }
  return true;
}

TEST_F(ShellE2E, ATerminalDraggedTinyAndBackShowsTheSameDesktopAndDialog) {
  dir.Write("a.txt", "hello world\nline two\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("hello world"));
  Pane().Keys({"F3"});
  ASSERT_TRUE(Shows("Open a file"));
  const PaneScreen before = Pane().Capture();
  struct Step {
    int width, height;
    std::function<bool(const PaneScreen&)> drawn;
  } steps[] = {
      {1, 1, [](const PaneScreen& s) { return s.Height() == 1; }},
      {2, 2, [](const PaneScreen& s) { return s.Height() == 2 && s.Width() == 2; }},
      // The window fills the desktop; the dialog, moved into view, shows its corner.
      {16, 6,
       [](const PaneScreen& s) {
         return s.Height() == 6 && s.Row(1, 0, 1) == "╔" && s.Row(5).rfind(" Alt-X", 0) == 0;
       }},
      {80, 25, [&](const PaneScreen& s) { return SameScreen(s, before); }},
  };
  for (const Step& step : steps) {
    Pane().Resize(step.width, step.height);
    ASSERT_TRUE(Pane().WaitFor(step.drawn)) << step.width << "x" << step.height << "\n"
                                            << Pane().Capture().Text() << "before:\n"
                                            << before.Text();
  }
  Pane().Keys({"Escape"});
  ASSERT_TRUE(Gone("Open a file"));
  QuitCleanly();
}

// tmux leaves the columns a resize adds unallocated, and characters inserted into them
// come out in the terminal's default colours whatever the pen: a row whose scroll bar was
// pushed out to the new edge showed a black stripe across the window.
TEST_F(ShellE2E, ATerminalShrunkBothWaysAndBackShowsTheSameWindow) {
  dir.Write("a.txt", "one\ntwo\nthree\nfour\nfive\n");
  Launch("a.txt");
  ASSERT_TRUE(Shows("five"));
  const PaneScreen before = Pane().Capture();
  Pane().Resize(30, 10);
  ASSERT_TRUE(Pane().WaitFor([](const PaneScreen& s) {
    return s.Width() == 30 && s.Row(1, 29, 1) == "╗" && s.Row(9).rfind(" Alt-X", 0) == 0;
  })) << Pane().Capture().Text();
  Pane().Resize(80, 25);
  ASSERT_TRUE(Pane().WaitFor([&](const PaneScreen& s) { return SameScreen(s, before); }))
      << Pane().Capture().Text();
  QuitCleanly();
}

}  // namespace
