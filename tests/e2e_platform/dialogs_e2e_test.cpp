// The probe's dialogs as a person sees and answers them: the message box, the file dialog
// on the scratch directory and the colour dialog, each checked on the screen and in what
// the probe logged about the answer.
#include <gtest/gtest.h>

#include "tests/e2e_platform/probe_fixture.h"

namespace {

// Button colours of a gray dialog in the standard colour palette.
constexpr int kButtonNormal = 0x20;
constexpr int kButtonShortcut = 0x2E;

constexpr char kQuestion[] = "Do you want to go on?";

TEST_F(ProbeE2E, MessageBoxShowsTitleTextAndButtons) {
  Do({Key("M-f"), Key("a")});
  ASSERT_TRUE(Shows(kQuestion));
  const PaneScreen screen = Pane().Capture();
  EXPECT_FALSE(screen.Shows("~")) << screen.Text();
  const PaneScreen::Place title = screen.Find(" Information ");
  const PaneScreen::Place yes = screen.Find("Yes");
  ASSERT_GE(title.y, 0) << screen.Text();
  ASSERT_GE(yes.y, 0) << screen.Text();
  EXPECT_LT(title.y, screen.Find(kQuestion).y);
  EXPECT_LT(screen.Find(kQuestion).y, yes.y);
  const std::string buttons = screen.Row(yes.y);
  const std::size_t no = buttons.find("No"), cancel = buttons.find("Cancel");
  ASSERT_NE(no, std::string::npos) << screen.Text();
  ASSERT_NE(cancel, std::string::npos) << screen.Text();
  EXPECT_LT(buttons.find("Yes"), no);
  EXPECT_LT(no, cancel);
  // The hot letters in the shortcut colour, the rest of a plain button in its own.
  const PaneScreen::Place noAt = screen.Find(" No ");
  EXPECT_TRUE(ShowsAttr(screen.At(yes.x, yes.y), kButtonShortcut));
  EXPECT_FALSE(ShowsAttr(screen.At(yes.x + 1, yes.y), kButtonShortcut));
  EXPECT_TRUE(ShowsAttr(screen.At(noAt.x + 1, noAt.y), kButtonShortcut));
  EXPECT_TRUE(ShowsAttr(screen.At(noAt.x + 2, noAt.y), kButtonNormal));
}

struct Answer : Case {
  const char* key;
  const char* logged;
};

class MessageBoxAnswerE2E : public ProbeE2E, public ::testing::WithParamInterface<Answer> {};

TEST_P(MessageBoxAnswerE2E, KeyAnswersTheBox) {
  Do({Key("M-f"), Key("a")});
  ASSERT_TRUE(Shows(kQuestion));
  Pane().Key(GetParam().key);
  ASSERT_TRUE(Gone(kQuestion));
  EXPECT_EQ(QuitAndReadLog(), std::vector<std::string>{GetParam().logged});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MessageBoxAnswerE2E,
                         ::testing::Values(Answer{"y", "y", "ask yes"}, Answer{"Y", "Y", "ask yes"},
                                           Answer{"n", "n", "ask no"},
                                           Answer{"AltN", "M-n", "ask no"},
                                           Answer{"Esc", "Escape", "ask cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files first, then "..", then the other directories; moving in the list puts the
// focused name into the name line.
TEST_F(ProbeE2E, FileDialogListsTheDirectory) {
  Do({Key("F3")});
  ASSERT_TRUE(Shows("Open a file"));
  ASSERT_TRUE(Shows("alpha.txt"));
  const PaneScreen screen = Pane().Capture();
  const int alpha = screen.Find("alpha.txt").y, beta = screen.Find("beta.txt").y;
  const int up = screen.Find("../").y, sub = screen.Find("sub/").y;
  EXPECT_GT(alpha, 0);
  EXPECT_EQ(beta, alpha + 1) << screen.Text();
  EXPECT_EQ(up, beta + 1) << screen.Text();
  EXPECT_EQ(sub, up + 1) << screen.Text();
  EXPECT_TRUE(screen.Shows(Dir() + "/*")) << screen.Text();

  Do({Key("M-f"), Key("Down")});
  const int nameRow = screen.Find("Name").y + 1;
  EXPECT_TRUE(Pane().WaitFor([&](const PaneScreen& s) {
    return s.Row(nameRow).find("beta.txt") != std::string::npos;
  })) << Pane().Capture().Text();
  Pane().Key("Escape");
  EXPECT_EQ(QuitAndReadLog(), std::vector<std::string>{"open cancel"});
}

struct FileChoice : Case {
  std::vector<Step> steps;
  const char* chosen;  // relative to the scratch directory
};

class FileChoiceE2E : public ProbeE2E, public ::testing::WithParamInterface<FileChoice> {};

TEST_P(FileChoiceE2E, LogsTheFullPath) {
  Do({Key("F3")});
  ASSERT_TRUE(Shows("alpha.txt"));
  Do(GetParam().steps);
  ASSERT_TRUE(Gone("Open a file"));
  EXPECT_EQ(QuitAndReadLog(),
            std::vector<std::string>{"open fileopen " + Dir() + "/" + GetParam().chosen});
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FileChoiceE2E,
    ::testing::Values(
        FileChoice{"ListDownEnter", {Key("M-f"), Key("Down"), Key("Enter")}, "beta.txt"},
        FileChoice{"TypedName", {Type("beta.txt"), Key("Enter")}, "beta.txt"},
        FileChoice{"TypedInSubdirectory", {Type("sub/gamma.txt"), Key("Enter")}, "sub/gamma.txt"},
        FileChoice{"IntoSubdirectoryByListThenTyped",
                   {Key("M-f"), Key("Down"), Key("Down"), Key("Down"), Key("Enter"), Key("M-n"),
                    Type("gamma.txt"), Key("Enter")},
                   "sub/gamma.txt"},
        FileChoice{"OpenButtonClicked", {Type("alpha.txt"), Click("Open  ")}, "alpha.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the colour dialog's foreground selector shows colour c: its cells are three wide,
// four to a row, under the "Foreground" label.
struct ColorCell {
  int x, y;
};
ColorCell ForegroundCell(const PaneScreen& s, int c) {
  const int labelRow = s.Find("Foreground").y;
  int first = -1;
  for (int x = 0; x < 80 && first < 0; ++x)
    if (s.At(x, labelRow + 1).glyph == "█") first = x;
  return {first + (c % 4) * 3 + 1, labelRow + 1 + c / 4};
}

struct ColorChange : Case {
  std::vector<Step> choose;  // group and item
  int foreground;            // clicked, or -1 to press Right once instead
  const char* logged;
  const char* where;  // a text whose second cell shows the entry
  int before, after;  // its attribute
};

class ColorChangeE2E : public ProbeE2E, public ::testing::WithParamInterface<ColorChange> {};

TEST_P(ColorChangeE2E, ChangesOneEntryAndTheScreen) {
  const ColorChange& p = GetParam();
  const PaneScreen::Place at = Pane().Capture().Find(p.where);
  ASSERT_GE(at.y, 0);
  ASSERT_TRUE(ShowsAttrAt(at.x + 1, at.y, p.before));
  Do({Key("M-o"), Key("c")});
  ASSERT_TRUE(Shows("Foreground"));
  Do(p.choose);
  if (p.foreground < 0) {
    Do({Key("M-f"), Key("Right"), Key("Enter")});
  } else {
    const ColorCell cell = ForegroundCell(Pane().Capture(), p.foreground);
    Pane().Click(cell.x, cell.y);
    Do({Click("OK")});
  }
  ASSERT_TRUE(Gone("Foreground"));
  EXPECT_TRUE(ShowsAttrAt(at.x + 1, at.y, p.after));
  EXPECT_EQ(QuitAndReadLog(), std::vector<std::string>{p.logged});
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ColorChangeE2E,
    ::testing::Values(
        ColorChange{
            "DesktopByKeys", {Key("M-g"), Key("M-i")}, -1, "colors ok 1:71>72", "░░░", 0x71, 0x72},
        ColorChange{"MenuNormalByClicks",
                    {Click("Menus"), Click("Normal")},
                    1,
                    "colors ok 2:70>71",
                    "File",
                    0x70,
                    0x71}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// With a terminal type that offers the repeat function, runs of a box-drawing or shade
// glyph must still come out whole in tmux, which repeats only a preceding ASCII character.
class RepeatingTerminalE2E : public ProbeE2E {
 protected:
  std::string Term() const override { return "xterm-256color"; }
};

TEST_F(RepeatingTerminalE2E, MenuBoxIsDrawnWholeAndLeavesNoTrace) {
  Pane().Key("M-f");
  ASSERT_TRUE(Shows("Ask..."));
  const std::string wholeTop = "┌─────────────┐";
  const bool drawn = Pane().WaitFor([&](const PaneScreen& s) { return s.Shows(wholeTop); }, 1000);
  Pane().Key("Escape");
  const bool cleared =
      Pane().WaitFor([&](const PaneScreen& s) { return !s.Shows("Ask..."); }, 1000);
  EXPECT_TRUE(drawn && cleared) << Pane().Capture().Text();
  EXPECT_EQ(QuitAndReadLog(), std::vector<std::string>{});
}
