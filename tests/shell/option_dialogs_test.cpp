// The About box, the colour dialog and the mouse options dialog as the menus open them:
// their look, their help contexts, and what OK and Cancel do to the palette and the mouse.
#include <string>
#include <vector>

#include "platform/colorsel/color_items.h"
#include "shell/option_dialogs.h"
#include "shell/shell_commands.h"
#include "shell/shell_palettes.h"
#include "shell/shell_texts.h"
#include "tests/shell/shell_world.h"

namespace {

class OptionDialogsTest : public ShellTest {
 protected:
  // Both settings are globals that outlive a test, so they are put back for the next one; 8 is
  // also the speed the mouse test counts from.
  void TearDown() override {
    DoubleDelay = 8;
    MouseReverse = false;
    ShellTest::TearDown();
  }
};

TEST_F(OptionDialogsTest, AboutBoxShowsThreeCentredLinesAndClosesWithEnter) {
  Start();
  Command(cmAboutBox);
  Then([&] {
    // 40 x 11 centred on the desktop (rows 1 to 23): at (20, 7); the text 38 wide from (21, 8).
    EXPECT_NE(Row(7, 20, 40).find("About"), std::string::npos);
    const std::string version = "Version " DRAVLEX_VERSION_FOR_TEST;
    const std::vector<std::string> lines{std::string(txtAboutName), version,
                                         std::string(txtAboutWhat)};
    // The texts stand on rows 9, 11 and 13, each with a blank row above it: 8, 10 and 12.
    for (int i = 0; i < 3; ++i) {
      const std::string& line = lines[static_cast<std::size_t>(i)];
      // The halving rounds down, so an odd blank goes to the right: a line of 9 characters gets 14
      // blanks before it and 15 after.
      const int indent = (38 - static_cast<int>(line.size())) / 2;
      EXPECT_EQ(Row(9 + 2 * i, 21, 38),
                std::string(indent, ' ') + line + std::string(38 - indent - line.size(), ' '));
      EXPECT_EQ(Row(8 + 2 * i, 21, 38), std::string(38, ' '));
    }
    EXPECT_NE(Row(15, 35, 10).find("OK"), std::string::npos);
  });
  Keys({kbEnter});
  Then([&] { EXPECT_FALSE(OnScreen(std::string(txtAboutName))); });
  RunApp();
}

TEST_F(OptionDialogsTest, ColourGroupsNameThePaletteEntriesOfTheProgramsViews) {
  std::unique_ptr<TColorGroup> groups(ShellColorGroups());
  struct Group {
    std::string name;
    int items, first, last;
  };
  const Group expected[] = {{"Desktop", 1, 1, 1},         {"Menus", 6, 2, 7},
                            {"Dialogs/Calc", 29, 33, 61}, {"Editor/Puzzle", 6, 8, 13},
                            {"Ascii table", 6, 24, 29},   {"Calendar", 7, 16, 22}};
  // This count and the item count below are asserted, not just expected, because the loops index
  // up to them and would run past the end of a shorter list.
  ASSERT_EQ(colorsel::GroupCount(groups.get()), 6);
  for (int g = 0; g < 6; ++g) {
    const TColorGroup* group = colorsel::GroupAt(groups.get(), g);
    const Group& e = expected[g];
    EXPECT_EQ(group->Name, e.name);
    ASSERT_EQ(colorsel::ItemCount(group->Items.get()), e.items) << e.name;
    // A group's items must name consecutive palette entries: the six of "Menus" start at 2 and so
    // end at 7.
    for (int i = 0; i < e.items; ++i)
      EXPECT_EQ(colorsel::ItemAt(group->Items.get(), i)->Index, e.first + i) << e.name << " " << i;
  }
  const TColorGroup* calendar = colorsel::GroupAt(groups.get(), 5);
  // Item 6 of the calendar stands for entry 16 + 6 = 22, the last of its group.
  EXPECT_EQ(colorsel::ItemAt(calendar->Items.get(), 6)->Name, "Current day");
  EXPECT_EQ(colorsel::ItemAt(colorsel::GroupAt(groups.get(), 1)->Items.get(), 5)->Name,
            "Shortcut selected");
}

TEST_F(OptionDialogsTest, ColourDialogOKRepaintsAndCancelLeavesTheScreenAlone) {
  Start();
  const std::uint8_t before = ShellPalettes[apColor][1];
  // The desktop's colour, one foreground step on; cancelled first, then confirmed.
  for (std::uint16_t ending : {kbEsc, kbEnter}) {
    Command(cmColorOptions);
    Then([&] { EXPECT_EQ(App().GetHelpCtx(), hcColorDialog); });
    Keys({kbAltF, kbRight});
    Keys({ending});
    // The key is copied because the step runs in RunApp, when the loop variable is gone; before
    // still exists then and can be referred to.
    Then([&, ending] {
      // The foreground is the low four bits of the attribute, so one colour further on adds 1.
      const std::uint8_t expected =
          ending == kbEsc ? before : static_cast<std::uint8_t>(before + 1);
      EXPECT_EQ(ShellPalettes[apColor][1], expected);
      // Two opposite corners of the desktop, to see that the repaint covered all of it.
      EXPECT_EQ(Attr(0, 1), expected);
      EXPECT_EQ(Attr(79, 23), expected);
    });
  }
  RunApp();
}

TEST_F(OptionDialogsTest, MouseDialogSetsTheSpeedAtOnceAndTheButtonsOnOK) {
  Start();
  Command(cmMouseOptions);
  Then([&] {
    EXPECT_TRUE(OnScreen("Mouse options"));
    EXPECT_EQ(App().GetHelpCtx(), hcMouseDialog);
  });
  Keys({kbRight, kbRight});
  // Two steps up from 8, already in force while the dialog is still open.
  Then([] { EXPECT_EQ(DoubleDelay, 10); });
  // Alt-R changes only the box until OK, so Esc has nothing to undo there, but the speed has to go
  // back from 10 to 8.
  Keys({kbAltR, kbEsc});
  Then([] {
    EXPECT_EQ(DoubleDelay, 8);
    EXPECT_FALSE(MouseReverse);
  });
  Command(cmMouseOptions);
  Keys({kbLeft, kbAltR, kbEnter});
  Then([] {
    EXPECT_EQ(DoubleDelay, 7);
    EXPECT_TRUE(MouseReverse);
  });
  // The box shows the flag in force when the dialog opens again.
  Command(cmMouseOptions);
  Then([&] { EXPECT_TRUE(OnScreen("[X] Reverse mouse buttons")); });
  Keys({kbEsc});
  RunApp();
}

}  // namespace
