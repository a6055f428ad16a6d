// The colour dialog run as the program runs it: a colour changed through the selectors
// comes back in the palette record, the sample follows at once, cancel leaves the record,
// the selection is remembered between runs, and the monochrome selector.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/colorsel/color_dialog.h"
#include "platform/colorsel/color_display.h"
#include "platform/colorsel/color_group_list.h"
#include "platform/colorsel/color_indexes.h"
#include "platform/colorsel/color_item_list.h"
#include "platform/colorsel/color_selector.h"
#include "platform/colorsel/mono_selector.h"
#include "tests/support/test_world.h"

namespace {

// The centred 61 x 18 dialog on an 80 x 25 screen.
constexpr int kLeft = 9;
// (25 - 18) / 2 rounds down to 3, as (80 - 61) / 2 gives 9 for kLeft.
constexpr int kTop = 3;
// Counted from the dialog's corner: the sample text begins 44 columns and 12 rows in, at screen
// cell (53, 15).
constexpr TPoint kSample{kLeft + 44, kTop + 12};
constexpr TPoint kForeground{kLeft + 45, kTop + 3};

using Record = std::array<std::uint8_t, 136>;

// The groups the program edits.
TColorGroup* ProgramGroups() {
  // clang-format off
  return ColorGroup("Desktop", ColorItem("Color", 1),
         ColorGroup("Menus", ColorItem("Normal", 2, ColorItem("Disabled", 3,
                             ColorItem("Shortcut", 4, ColorItem("Selected", 5,
                             ColorItem("Selected disabled", 6, ColorItem("Shortcut selected", 7)))))),
         ColorGroup("Dialogs/Calc", DialogColorItems(2),
         ColorGroup("Editor/Puzzle", WindowColorItems(0),
         ColorGroup("Ascii table", WindowColorItems(2),
         ColorGroup("Calendar", WindowColorItems(1, ColorItem("Current day", 22))))))));
  // clang-format on
}

// Byte 0 holds the number of entries, the rest the attributes. Entries 1 and 3 get fixed values
// the tests start from; the others follow the formula, entry 61 for instance being 0x10 + 61 =
// 0x4D. A shorter length still leaves the bytes past it filled, so a write beyond the palette
// shows up.
Record MakeRecord(std::uint8_t length = 135) {
  Record r{};
  r[0] = length;
  for (int i = 1; i <= 135; ++i)
    r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x10 + i % 0x60);
  r[1] = 0x71;
  r[3] = 0x07;
  return r;
}

class ColorDialogTest : public WorldTest {
 protected:
  using WorldTest::WorldTest;
  // ColorIndexes is global and outlives a dialog, so a selection left by one test would change
  // where the next one starts.
  void SetUp() override { ColorIndexes.reset(); }
  void TearDown() override { ColorIndexes.reset(); }
  // Every entry other than `changed` is as it was.
  static void ExpectOnlyChanged(const Record& before, const Record& after, int changed) {
    for (int i = 0; i < 136; ++i) {
      if (i == changed) continue;
      EXPECT_EQ(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)])
          << "entry " << i;
    }
  }
  static void ExpectSample(std::uint8_t attr) {
    EXPECT_EQ(Row(kSample.y, kSample.x, 14), "Text Text Text");
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 14; ++x)
        EXPECT_EQ(Attr(kSample.x + x, kSample.y + y), attr) << x << "," << y;
  }
};

TEST_F(ColorDialogTest, SelectorsChangeOneEntryAndTheSampleAtOnce) {
  Record rec = MakeRecord();
  const Record before = rec;
  auto* d = new TColorDialog("", ProgramGroups());
  // Keys, Then and Click queue up steps that are played in order once Run shows the dialog, so the
  // script has to be complete before Run.
  Then([&] {
    EXPECT_TRUE(OnScreen("Colors"));
    EXPECT_EQ(d->ForSel->Color, 0x1);
    EXPECT_EQ(d->BakSel->Color, 0x7);
    ExpectSample(0x71);
  });
  Keys({kbAltF, kbRight});
  Then([&] { ExpectSample(0x72); });
  Keys({kbAltB, kbDown});  // background 7 -> 3 (four on, wrapping)
  Then([&] { ExpectSample(0x32); });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.data()), cmOK);
  EXPECT_EQ(rec[1], 0x32);
  ExpectOnlyChanged(before, rec, 1);
}

TEST_F(ColorDialogTest, CancelLeavesThePaletteAlone) {
  Record rec = MakeRecord();
  const Record before = rec;
  auto* d = new TColorDialog("", ProgramGroups());
  Keys({kbAltF, kbLeft, kbLeft});
  // Left goes from 1 to 0 and then wraps to 15, giving 0x7F.
  Then([&] { ExpectSample(0x7F); });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, rec.data()), cmCancel);
  EXPECT_EQ(rec, before);
}

TEST_F(ColorDialogTest, GroupAndItemPickTheEntryEdited) {
  Record rec = MakeRecord();
  const Record before = rec;
  auto* d = new TColorDialog("", ProgramGroups());
  Keys({kbDown});          // group "Menus"
  Keys({kbAltI, kbDown});  // item "Disabled", entry 3 (0x07)
  Then([&] {
    ASSERT_NE(d->Items->FocusedItem(), nullptr);
    EXPECT_EQ(d->Items->FocusedItem()->Name, "Disabled");
    EXPECT_TRUE(OnScreen("Selected disabled"));
    ExpectSample(0x07);
  });
  // A colour takes 3 columns, so the extra 1 hits the middle of its block; with 4 colours to a
  // row, 2 * 4 + 3 = 11. Background 0 stays, giving 0x0B.
  Click({kForeground.x + 3 * 3 + 1, kForeground.y + 2});  // row 2, column 3: colour 11
  Then([&] { ExpectSample(0x0B); });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.data()), cmOK);
  EXPECT_EQ(rec[3], 0x0B);
  ExpectOnlyChanged(before, rec, 3);
  ASSERT_NE(ColorIndexes, nullptr);
  EXPECT_EQ(ColorIndexes->GroupIndex, 1);
  // One remembered item for each of the six groups, counted from 0: "Menus" is group 1 and
  // "Disabled" its item 1.
  EXPECT_EQ(ColorIndexes->ColorIndex, (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0}));
}

TEST_F(ColorDialogTest, SelectionIsRememberedBetweenRuns) {
  const struct {
    const char* what;
    std::uint8_t group;
    std::vector<std::uint8_t> items;
    int focusedGroup;
    const char* focusedItem;
  } cases[] = {
      {"as remembered", 5, {0, 2, 28, 0, 0, 6}, 5, "Current day"},
      {"indexes past the lists are pulled in", 9, {0, 0, 0, 0, 0, 200}, 5, "Current day"},
      {"made for another set of groups", 3, {0, 1, 2}, 0, "Color"},
  };
  // Six groups give indexes 0 to 5, so 9 becomes 5, and item 200 becomes the last one of
  // "Calendar". A list of three items does not match six groups and is dropped as a whole, group 3
  // included.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Must be set before the dialog is built, since the constructor takes its starting selection
    // from here; these dialogs are not run.
    ColorIndexes = std::make_unique<TColorIndex>();
    ColorIndexes->GroupIndex = c.group;
    ColorIndexes->ColorIndex = c.items;
    TColorDialog d("", ProgramGroups());
    EXPECT_EQ(d.Groups->Focused, c.focusedGroup);
    ASSERT_NE(d.Items->FocusedItem(), nullptr);
    EXPECT_EQ(d.Items->FocusedItem()->Name, c.focusedItem);
  }

  // A run keeps what it ended on; the next dialog edits the same entry.
  ColorIndexes.reset();
  Record rec = MakeRecord();
  auto* first = new TColorDialog("", ProgramGroups());
  Keys({kbDown, kbDown, kbAltI, kbCtrlPgDn});  // "Dialogs/Calc", its last item
  Keys({kbEsc});
  // Cancel discards colour changes but still remembers the selection, which the second dialog then
  // starts from. That dialog must therefore be created after this run.
  EXPECT_EQ(Run(first, rec.data()), cmCancel);
  auto* second = new TColorDialog("", ProgramGroups());
  Then([&] {
    ASSERT_NE(second->Items->FocusedItem(), nullptr);
    EXPECT_EQ(second->Items->FocusedItem()->Index, 61);  // "Information pane"
  });
  Keys({kbAltF, kbRight, kbEnter});
  const std::uint8_t old = rec[61];
  EXPECT_EQ(Run(second, rec.data()), cmOK);
  // The foreground goes one up and wraps within its nibble; here 0x4D becomes 0x4E.
  EXPECT_EQ(rec[61], (old & 0xF0) | ((old + 1) & 0x0F));
}

// What a user sees of the groups and items: the dialog with "Dialogs/Calc" chosen, and the
// end of its item list.
TEST_F(ColorDialogTest, GroupsAndItemsShowByName) {
  Record rec = MakeRecord();
  auto* d = new TColorDialog("", ProgramGroups());
  Keys({kbDown, kbDown});
  // The two markers stand in the middle of foreground block 1 and background block 3, that is
  // attribute 0x31, which is what MakeRecord gives entry 33 (0x10 + 33).
  Then([&] {
    // clang-format off
    EXPECT_EQ(ViewRows(d), (std::vector<std::string>{
        "╔═[■]═════════════════════ Colors ══════════════════════════╗",
        "║                                                           ║",
        "║  Group             Item                     Foreground    ║",
        "║   Desktop       ▲   Frame/background   ▲   ████◘███████   ║",
        "║   Menus         ▒   Frame icons        ■   ████████████   ║",
        "║   Dialogs/Calc  ▒   Scroll bar page    ▒   ████████████   ║",
        "║   Editor/Puzzle ▒   Scroll bar icons   ▒   ████████████   ║",
        "║   Ascii table   ■   Static text        ▒                  ║",
        "║   Calendar      ▒   Label normal       ▒    Background    ║",
        "║                 ▒   Label selected     ▒   ██████████◘█   ║",
        "║                 ▒   Label shortcut     ▒   ████████████   ║",
        "║                 ▒   Button normal      ▒                  ║",
        "║                 ▒   Button default     ▒  Text Text Text  ║",
        "║                 ▼   Button selected    ▼  Text Text Text  ║",
        "║                                                           ║",
        "║                                      OK    ▄   Cancel  ▄  ║",
        "║                                    ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀  ║",
        "╚═══════════════════════════════════════════════════════════╝",
    }));
    // clang-format on
  });
  // Ctrl-PgDn focuses the last item, which scrolls the list until that item is on the bottom one
  // of its 11 rows.
  Keys({kbAltI, kbCtrlPgDn});
  Then([&] {
    // clang-format off
    EXPECT_EQ(ViewRows(d->Items), (std::vector<std::string>{
        " Input selected     ", " Input arrow        ", " History button     ",
        " History sides      ", " History bar page   ", " History bar icons  ",
        " List normal        ", " List focused       ", " List selected      ",
        " List divider       ", " Information pane   "}));
    // clang-format on
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, rec.data()), cmCancel);
}

TEST_F(ColorDialogTest, EntryOutsideThePaletteIsNotEdited) {
  Record rec = MakeRecord(2);  // a palette of two entries; "Disabled" names entry 3
  const Record before = rec;
  auto* d = new TColorDialog("", ProgramGroups());
  Keys({kbDown, kbAltI, kbDown, kbAltF, kbRight});
  // Entry 3 lies past the length of 2, so there is no colour to point at and Right has nothing to
  // change. The byte is still in the record, so the comparison after Run would catch a write to
  // it.
  Then([&] { EXPECT_EQ(d->Display->Color(), nullptr); });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.data()), cmOK);
  EXPECT_EQ(rec, before);
}

class MonoColorDialogTest : public ColorDialogTest {
 protected:
  // The mode goes in with the world's options, so the program already runs in monochrome when a
  // test builds its dialog.
  MonoColorDialogTest() : ColorDialogTest({.paletteMode = apMonochrome}) {}
};

TEST_F(MonoColorDialogTest, MonochromeSelectorReplacesTheColourOnes) {
  Record rec = MakeRecord();
  rec[1] = 0x07;
  auto* d = new TColorDialog("", ProgramGroups());
  Then([&] {
    EXPECT_TRUE(d->MonoSel->GetState(sfVisible));
    // The colour selectors still exist and are merely hidden, so their pointers stay usable in
    // this mode.
    EXPECT_FALSE(d->ForSel->GetState(sfVisible));
    EXPECT_FALSE(d->BakSel->GetState(sfVisible));
    EXPECT_TRUE(OnScreen("Underline"));
    EXPECT_FALSE(OnScreen("Foreground"));
    EXPECT_EQ(d->MonoSel->Value, 0u);  // 0x07 is "Normal"
  });
  // Three steps down from "Normal" at 0 reach the fourth choice, whose attribute 0x70 replaces
  // both nibbles of the entry.
  Keys({kbAltC, kbDown, kbDown, kbDown});  // to "Inverse"
  Then([&] { ExpectSample(0x70); });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.data()), cmOK);
  EXPECT_EQ(rec[1], 0x70);
}

}  // namespace
