// Dialogs as a whole: palettes, the data record through ExecuteDialog, modal endings, and
// the find dialog's layout built from the controls.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/static_text.h"
#include "tests/support/packed_field.h"
#include "tests/support/test_world.h"

namespace {

using DialogRun = WorldTest;

constexpr std::uint16_t cmGoOn = 300;  // a command no dialog ends on

// A dialog at the desktop's origin has its (x, y) at screen (x, y + 1), because the desktop starts
// on screen row 1. The text at (2, 2) is therefore read at (2, 3) and the frame's corner at (0,
// 1).
TEST_F(DialogRun, PaletteSelectorPicksTheApplicationRange) {
  struct Case {
    int palette;
    std::uint8_t staticText, frame;
  };
  // Static text is dialog entry 6: application entries 37, 69 and 101.
  for (Case c : {Case{dpGrayDialog, 0x70, 0x7F}, Case{dpBlueDialog, 0x1E, 0x1F},
                 Case{dpCyanDialog, 0x3E, 0x3F}}) {
    auto* d = new TDialog(TRect(0, 0, 20, 5), "P");
    d->Palette = c.palette;
    d->Insert(new TStaticText(TRect(2, 2, 18, 3), "x"));
    DeskTop->Insert(d);
    EXPECT_EQ(Attr(2, 3), c.staticText) << c.palette;
    EXPECT_EQ(Attr(0, 1), c.frame) << c.palette;
    delete d;
  }
  EXPECT_EQ(TDialog(TRect(0, 0, 20, 5), "").Palette, dpGrayDialog);
}

#pragma pack(push, 1)
// Packed because the dialog reads and writes the record as one run of bytes, with no padding
// between the controls' shares. The fields follow the order in which MakeDataDialog inserts its
// controls, so a control added, resized or moved there needs the same change here. The input
// line's share is a length byte and 30 * 4 bytes of text, 121 in all.
struct FullRec {
  std::uint8_t nameLen;
  char name[120];  // 30 characters of up to 4 bytes
  std::uint16_t checks;
  std::uint16_t radio;
  std::uint32_t multi;
  TListBoxRec list;
};
#pragma pack(pop)

// name and list point to controls inserted in d, so they can be used only while d exists.
struct Built {
  TDialog* d;
  TInputLine* name;
  TListBox* list;
};

// One control of each kind that carries data, in this order, and OK and Cancel.
Built MakeDataDialog() {
  Built b;
  b.d = new TDialog(TRect(0, 0, 60, 18), "Data");
  b.d->Options |= ofCentered;
  b.name = new TInputLine(TRect(3, 2, 33, 3), 30);
  b.d->Insert(b.name);
  b.d->Insert(new TCheckBoxes(TRect(3, 4, 30, 6), {"~A~", "~B~"}));
  b.d->Insert(new TRadioButtons(TRect(3, 7, 30, 10), {"~U~", "~V~", "~W~"}));
  // Three states need two bits for each item: M has bits 0 and 1 of the value, N has bits 2 and 3.
  b.d->Insert(new TMultiCheckBoxes(TRect(32, 4, 58, 6), {"~M~", "~N~"}, 3, cfTwoBits, " +-"));
  // Made before the list box, which is given a pointer to it. Like the buttons, it takes no room
  // in the record.
  auto* bar = new TScrollBar(TRect(57, 7, 58, 12));
  b.d->Insert(bar);
  b.list = new TListBox(TRect(32, 7, 57, 12), 1, bar);
  b.d->Insert(b.list);
  b.d->Insert(new TButton(TRect(10, 14, 20, 16), "O~K~", cmOK, bfDefault));
  b.d->Insert(new TButton(TRect(22, 14, 32, 16), "Cancel", cmCancel, bfNormal));
  // Puts the focus on the input line, so that the tests can type into it straight away.
  b.d->SelectNext(false);
  return b;
}

// Keys, Type and Then only queue steps; Run plays them in order while the dialog is up. That is
// why the first check, though written before Run, can expect the record's values in the controls.
TEST_F(DialogRun, RecordFilledThenReadBackAfterEdits) {
  TStringList items = {"first", "second", "third"};
  FullRec rec{};
  rec.nameLen = 3;
  std::memcpy(rec.name, "abc", 3);
  rec.checks = 0x1;
  rec.radio = 2;
  // M in state 1 and N in state 2: 1 + 8 = 9.
  rec.multi = 0x1 | (0x2 << 2);
  // The record carries a pointer to the strings, so items has to outlive the run.
  rec.list = {&items, 1};
  Built b = MakeDataDialog();
  EXPECT_EQ(b.d->DataSize(), sizeof(FullRec));
  Then([&] {
    EXPECT_EQ(b.name->Data, "abc");
    EXPECT_EQ(b.list->Focused, 1);
  });
  // A line that takes the focus has its whole text selected, and typing would replace it. End
  // drops the selection, so the "d" lands after "abc".
  Keys({kbEnd});
  Type("d");
  // Alt+B sets bit 1 (0x1 becomes 0x3), Alt+U moves the radio choice from 2 to 0, and Alt+M steps
  // M from state 1 to 2 while N stays (9 becomes 10). Tab goes on to the list, Down moves it from
  // entry 1 to 2, and Alt+K presses OK.
  Keys({kbAltB, kbAltU, kbAltM, kbTab, kbDown, kbAltK});
  EXPECT_EQ(Run(b.d, &rec), cmOK);
  EXPECT_EQ(std::string(rec.name, rec.nameLen), "abcd");
  // EXPECT_EQ binds its arguments by reference, which does not suit a packed field, so Copy hands
  // it a value.
  EXPECT_EQ(Copy(rec.checks), 0x3);
  EXPECT_EQ(Copy(rec.radio), 0);
  EXPECT_EQ(Copy(rec.multi), 0x2u | (0x2u << 2));
  EXPECT_EQ(Copy(rec.list.items), &items);
  EXPECT_EQ(Copy(rec.list.selection), 2);
}

TEST_F(DialogRun, CancelledDialogLeavesTheRecordAsItWas) {
  TStringList items = {"only"};
  FullRec rec{};
  rec.nameLen = 2;
  std::memcpy(rec.name, "hi", 2);
  rec.checks = 0x2;
  rec.list = {&items, 0};
  FullRec before = rec;
  Built b = MakeDataDialog();
  Type("changed");
  Keys({kbAltA, kbAltW, kbEsc});
  EXPECT_EQ(Run(b.d, &rec), cmCancel);
  // Compares the whole record, so a changed list pointer or a stray byte behind the name's text
  // would show as well.
  EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
}

// A control that lets the dialog be made but refuses every ending: cancelling must still
// end it.
class TRefuser : public TView {
 public:
  using TView::TView;
  bool Valid(std::uint16_t command) override { return command == cmValid; }
};

TEST_F(DialogRun, OkWaitsForTheControlsCancelAlwaysEnds) {
  auto* d = new TDialog(TRect(0, 0, 30, 8), "V");
  d->Insert(new TRefuser(TRect(1, 1, 2, 2)));
  d->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
  Keys({kbEnter});
  // Runs between the two keys: Enter has pressed the default button by now, and the refused cmOK
  // must have left the dialog modal.
  Then([&] { EXPECT_TRUE(d->GetState(sfModal)) << "ended although a control refused"; });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, nullptr), cmCancel);
}

TEST_F(DialogRun, ModalEndsOnYesAndNoCommandsOthersGoOn) {
  for (std::uint16_t command : {cmYes, cmNo, cmOK}) {
    auto* d = new TDialog(TRect(0, 0, 30, 8), "E");
    d->Insert(new TButton(TRect(2, 4, 12, 6), "~G~o", cmGoOn, bfNormal));
    d->Insert(new TButton(TRect(14, 4, 24, 6), "~E~nd", command, bfNormal));
    Keys({kbAltG});
    // Checked after the first button's command and before the second's, so an ending on cmGoOn is
    // caught here and not only by Run's result.
    Then([&] { EXPECT_TRUE(d->GetState(sfModal)); });
    Keys({kbAltE});
    EXPECT_EQ(Run(d, nullptr), command);
  }
}

// The find dialog of the program, from these controls and its documented rectangles.
TDialog* BuildFind() {
  auto* d = new TDialog(TRect(0, 0, 38, 12), "Find");
  d->Options |= ofCentered;
  auto* line = new TInputLine(TRect(3, 3, 32, 4), 80);
  d->Insert(line);
  // The label and the history button are both given the line, so it has to be made before them.
  // Its place as the first control inserted also gives it the focus below.
  d->Insert(new TLabel(TRect(2, 2, 15, 3), "~T~ext to find", line));
  d->Insert(new THistory(TRect(32, 3, 35, 4), line, 10));
  d->Insert(new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"}));
  d->Insert(new TButton(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  return d;
}

TEST_F(DialogRun, FindDialogDrawsItsControlsWhereTheyBelong) {
  TDialog* d = BuildFind();
  // Centred on the 80 x 23 desktop: screen column 21, row 1 + 5.
  const int x = 21, y = 6;
  Then([&] {
    // Indexed by dialog row, in code page 437 bytes. A button's last column and last row belong to
    // its shadow: OK spans columns 14 to 23, with its face on 14 to 22, the half block at 23, and
    // the shadow below shifted right to 15 to 23.
    const char* expected[] = {
        nullptr,  // the frame's top line, with the title, is the frame's own
        "\xBA                                    \xBA",
        "\xBA  Text to find                      \xBA",
        "\xBA                               \xDE\x19\xDD  \xBA",
        "\xBA                                    \xBA",
        "\xBA   [ ] Case sensitive               \xBA",
        "\xBA   [ ] Whole words only             \xBA",
        "\xBA                                    \xBA",
        "\xBA                                    \xBA",
        "\xBA                OK    \xDC   Cancel  \xDC \xBA",
        "\xBA              \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF   \xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF \xBA",
        "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
        "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
    };
    // Starts at 1 because entry 0 is null and must not be compared as a string.
    for (int row = 1; row < 12; ++row)
      EXPECT_EQ(Row(y + row, x, 38), expected[row]) << "dialog row " << row;
    EXPECT_NE(Row(y, x, 38).find(" Find "), std::string::npos);
    EXPECT_EQ(Attr(x + 3, y + 3), 0x1F);   // the input line, focused
    EXPECT_EQ(Attr(x + 4, y + 2), 0x7F);   // its label lit
    EXPECT_EQ(Attr(x + 3, y + 2), 0x7E);   // the label's hot letter
    EXPECT_EQ(Attr(x + 17, y + 9), 0x2B);  // the default button
    EXPECT_EQ(Attr(x + 18, y + 9), 0x2E);  // its hot letter
    EXPECT_EQ(Attr(x + 32, y + 3), 0x72);  // the history button's side
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, nullptr), cmCancel);
}

}  // namespace
