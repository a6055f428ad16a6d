// The probe's menu bar and status line driven as a person would: keys, hot letters and
// clicks, checked on the screen and in what the probe logged.
#include <gtest/gtest.h>

#include "tests/e2e_platform/probe_fixture.h"

namespace {

// The menu bar's colours in the standard colour palette: normal and highlighted title.
constexpr int kMenuNormal = 0x70;
constexpr int kMenuSelected = 0x20;
constexpr int kMenuDisabled = 0x78;

struct MenuChoice : Case {
  std::vector<Step> steps;
  const char* shows;   // a text of the dialog the item opens
  const char* logged;  // what the probe logs once that dialog is cancelled
};

class MenuChoiceE2E : public ProbeE2E, public ::testing::WithParamInterface<MenuChoice> {};

TEST_P(MenuChoiceE2E, OpensTheItemsDialog) {
  Do(GetParam().steps);
  ASSERT_TRUE(Shows(GetParam().shows));
  Pane().Key("Escape");
  ASSERT_TRUE(Gone(GetParam().shows));
  EXPECT_EQ(QuitAndReadLog(), std::vector<std::string>{GetParam().logged});
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuChoiceE2E,
    ::testing::Values(
        MenuChoice{"F10_Enter_Enter",
                   {Key("F10"), Key("Enter"), Key("Enter")},
                   "Do you want to go on?",
                   "ask cancel"},
        MenuChoice{"AltF_Down_Enter",
                   {Key("M-f"), Key("Down"), Key("Enter")},
                   "Open a file",
                   "open cancel"},
        MenuChoice{"AltF_HotLetter", {Key("M-f"), Key("n")}, "Text", "name cancel"},
        MenuChoice{"F10_Right_HotLetter",
                   {Key("F10"), Key("Right"), Key("Enter"), Key("c")},
                   "Foreground",
                   "colors cancel"},
        MenuChoice{
            "ClickTitle_ClickItem", {Click("File"), Click("Name...")}, "Text", "name cancel"},
        MenuChoice{
            "ClickTitle_Enter", {Click("Options"), Key("Enter")}, "Foreground", "colors cancel"},
        MenuChoice{"ItemKeyWithMenuClosed", {Key("F3")}, "Open a file", "open cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MenuLeft : Case {
  std::vector<Step> steps;
};

class MenuEscapeE2E : public ProbeE2E, public ::testing::WithParamInterface<MenuLeft> {};

// Esc leaves the menu wherever it was: the box goes, the title is drawn normally again,
// and keys reach the program again (Alt+X ends it).
TEST_P(MenuEscapeE2E, EscClosesTheMenu) {
  const PaneScreen::Place file = Pane().Capture().Find("File");
  ASSERT_GE(file.y, 0);
  Do(GetParam().steps);
  ASSERT_TRUE(ShowsAttrAt(file.x + 1, file.y, kMenuSelected));
  Pane().Key("Escape");
  EXPECT_TRUE(Gone("Ask..."));
  EXPECT_TRUE(ShowsAttrAt(file.x + 1, file.y, kMenuNormal));
  EXPECT_TRUE(QuitAndReadLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuEscapeE2E,
                         ::testing::Values(MenuLeft{"BarOnly", {Key("F10")}},
                                           MenuLeft{"BoxByAlt", {Key("M-f"), Key("Down")}},
                                           MenuLeft{"BoxByClick", {Click("File")}}),
                         [](const auto& info) { return std::string(info.param.name); });

class DisabledItemE2E : public ProbeE2E, public ::testing::WithParamInterface<MenuLeft> {};

// The item is drawn grey and nothing a person does with it chooses it.
TEST_P(DisabledItemE2E, IsNotChosen) {
  Pane().Key("M-f");
  ASSERT_TRUE(Shows("Disabled"));
  const PaneScreen::Place item = Pane().Capture().Find("Disabled");
  EXPECT_TRUE(ShowsAttrAt(item.x, item.y, kMenuDisabled));
  Do(GetParam().steps);
  Pane().Key("Escape");
  ASSERT_TRUE(Gone("Ask..."));
  EXPECT_TRUE(QuitAndReadLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, DisabledItemE2E,
    ::testing::Values(MenuLeft{"HotLetter", {Key("d")}},
                      MenuLeft{"Enter", {Key("Down"), Key("Down"), Key("Down"), Key("Enter")}},
                      MenuLeft{"Click", {Click("Disabled")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The status line's keys act while a modal dialog has the keyboard, pressed and clicked,
// and the dialog goes on as before.
TEST_F(ProbeE2E, StatusKeyWorksWhileADialogRuns) {
  Do({Key("M-f"), Key("n")});
  ASSERT_TRUE(Shows("Text"));
  Pane().Key("F7");
  ASSERT_TRUE(LogReaches(1));
  Do({Click("F7 Mark")});
  ASSERT_TRUE(LogReaches(2));
  EXPECT_TRUE(Shows("Text"));
  Pane().Type("abc");
  Pane().Key("Enter");
  ASSERT_TRUE(Gone("Text"));
  EXPECT_EQ(QuitAndReadLog(), (std::vector<std::string>{"mark", "mark", "name ok abc"}));
}

}  // namespace
