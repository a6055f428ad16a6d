// The find and replace dialogs as a user first sees them, and the size of their records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/dialog.h"
#include "shell/search_dialogs.h"
#include "tests/shell/shell_world.h"

namespace {

// A dialog's look as it first shows: its rows, and the colours of the parts a user tells
// apart (the focused line and its label, hot letters, the check boxes, the default button).
struct Golden {
  // Box and block characters are UTF-8 here, three bytes each, as ViewRows returns them, so these
  // strings have more bytes than the dialog has columns.
  std::vector<std::string> rows;
  struct Colour {
    // Zero-based screen cells from the dialog's top left corner, not byte offsets into rows. In "║
    // Text to find" the frame is cell 0 and two blanks follow, so the hot T is cell 3.
    int x, y;
    std::uint8_t attr;
    const char* what;
  };
  std::vector<Colour> colours;
};

// Each dialog is shown by a program that has already started, so the desktop and its palette exist
// before the first Build call.
class SearchDialogsTest : public ShellTest {
 protected:
  void SetUp() override { Start(); }

  // Queues the look at the screen and the Esc first, then runs the dialog: Run stays in the modal
  // loop until the dialog closes, so steps added after it would come too late. g is captured by
  // reference, which holds because Run returns before the caller's Golden is gone.
  void ExpectShows(TDialog* d, const Golden& g) {
    Then([&, d] {
      EXPECT_EQ(ViewRows(d), g.rows);
      // The dialog has an Owner only while it is being run, so this has to happen inside the step.
      // Were its corner at screen cell (21, 6), the colour entry {3, 2} would be read at (24, 8).
      const TPoint at = d->Owner->MakeGlobal(d->Origin);
      for (const Golden::Colour& c : g.colours)
        EXPECT_EQ(Attr(at.x + c.x, at.y + c.y), c.attr) << c.what;
    });
    // Ends the modal loop; without it the dialog would go on waiting for input. It also fixes the
    // answer as cmCancel.
    Keys({kbEsc});
    EXPECT_EQ(Run(d, nullptr), cmCancel);
  }
};

TEST_F(SearchDialogsTest, FindDialogShowsItsControls) {
  // This copy is only measured and belongs to the unique_ptr; the one that is shown is built
  // separately.
  std::unique_ptr<TDialog> sized(BuildFindDialog());
  // The caller hands the dialog a plain pointer to its record, so the sizes of the controls' data
  // must add up to exactly this struct. A control added without its field, or the reverse, shows
  // here.
  EXPECT_EQ(sized->DataSize(), sizeof(TFindDialogRec));
  // clang-format off
  ExpectShows(BuildFindDialog(),
              {{
                   "╔═[■]═══════════ Find ═══════════════╗",
                   "║                                    ║",
                   "║  Text to find                      ║",
                   "║                               ▐↓▌  ║",
                   "║                                    ║",
                   "║   [ ] Case sensitive               ║",
                   "║   [ ] Whole words only             ║",
                   "║                                    ║",
                   "║                                    ║",
                   "║                OK    ▄   Cancel  ▄ ║",
                   "║              ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀ ║",
                   "╚════════════════════════════════════╝",
               },
               {{3, 2, 0x7E, "hot letter of the focused line's label"},
                {4, 2, 0x7F, "the focused line's label"},
                {3, 3, 0x1F, "the focused input line"},
                {8, 5, 0x3E, "hot letter of a check box"},
                {9, 5, 0x30, "a check box"},
                {18, 9, 0x2E, "hot letter of the default button"},
                {17, 9, 0x2B, "the default button"},
                {30, 9, 0x20, "another button"}}});
  // clang-format on
}

// Both input lines have the same colour, 0x1F, whether focused or not; the focus shows in the
// labels, 0x7F against 0x70.
TEST_F(SearchDialogsTest, ReplaceDialogShowsItsControls) {
  std::unique_ptr<TDialog> sized(BuildReplaceDialog());
  EXPECT_EQ(sized->DataSize(), sizeof(TReplaceDialogRec));
  // clang-format off
  ExpectShows(BuildReplaceDialog(),
              {{
                   "╔═[■]══════════ Replace ═══════════════╗",
                   "║                                      ║",
                   "║  Text to find                        ║",
                   "║                                 ▐↓▌  ║",
                   "║                                      ║",
                   "║  New text                            ║",
                   "║                                 ▐↓▌  ║",
                   "║                                      ║",
                   "║   [ ] Case sensitive                 ║",
                   "║   [ ] Whole words only               ║",
                   "║   [ ] Prompt on replace              ║",
                   "║   [ ] Replace all                    ║",
                   "║                                      ║",
                   "║                   OK    ▄  Cancel  ▄ ║",
                   "║                 ▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀ ║",
                   "╚══════════════════════════════════════╝",
               },
               {{4, 2, 0x7F, "the focused line's label"},
                {4, 5, 0x70, "the other line's label"},
                {3, 5, 0x7E, "hot letter of the other line's label"},
                {3, 3, 0x1F, "the focused input line"},
                {3, 6, 0x1F, "the other input line"},
                {8, 11, 0x3E, "hot letter of the last check box"},
                {21, 13, 0x2E, "hot letter of the default button"}}});
  // clang-format on
}

// Run on the desktop, the find dialog is centred on it.
TEST_F(SearchDialogsTest, FindDialogShowsCentred) {
  // Value-initialised, so the dialog is filled from defined contents, and declared out here so
  // that it outlives the modal call that gets its address.
  TFindDialogRec rec{};
  Then([] {
    // (80 - 38) / 2 = 21 across, (23 - 12) / 2 = 5 down the desktop, which starts on row 1.
    EXPECT_EQ(RowOf("Find"), 6);
    // Row gives one code page 437 byte per cell, so the position found is the screen column. 0xC9
    // and 0xC8 are the double frame's left corners; with 12 rows starting at row 6, the lower one
    // is on row 17.
    EXPECT_EQ(Row(6).find('\xC9'), 21u);
    EXPECT_EQ(Row(6 + 11).find('\xC8'), 21u);
    // Row 2 and column 2 of the dialog, moved by its corner at (21, 6). The label has a blank in
    // front of its text, which makes 13 cells.
    EXPECT_EQ(Row(8, 23, 13), " Text to find");
  });
  Keys({kbEsc});
  EXPECT_EQ(Modal([&] { return App().ExecuteDialog(BuildFindDialog(), &rec); }), cmCancel);
}

}  // namespace
