// Message boxes and input boxes: titles, button labels, placement and answers.
#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "tests/support/test_world.h"

namespace {

using MessageBoxes = WorldTest;

// The box of MessageBox: 40 x 9 centred on the 80 x 23 desktop, so screen (20, 8).
constexpr int boxX = 20, boxY = 8;

struct AnswerCase {
  std::uint16_t options;
  std::uint16_t key;
  std::uint16_t answer;
};

TEST_F(MessageBoxes, KeysAnswer) {
  const AnswerCase cases[] = {
      {mfInformation | mfYesNoCancel, PlainKey('y'), cmYes},
      {mfInformation | mfYesNoCancel, PlainKey('N'), cmNo},
      {mfInformation | mfYesNoCancel, kbAltN, cmNo},
      {mfInformation | mfYesNoCancel, kbEsc, cmCancel},
      {mfInformation | mfYesNoCancel, kbEnter, cmYes},
      {mfError | mfOKButton, kbEnter, cmOK},
      {mfError | mfOKButton, PlainKey('k'), cmOK},
      {mfError | mfOKButton, kbEsc, cmCancel},
      {mfConfirmation | mfNoButton | mfOKButton, kbEnter, cmNo},
      {mfWarning, kbEsc, cmCancel},
  };
  for (const AnswerCase& c : cases) {
    Keys({c.key});
    std::uint16_t got = Modal([&] { return MessageBox("Question?", c.options); });
    EXPECT_EQ(got, c.answer) << std::hex << c.options << " key " << c.key;
  }
}

TEST_F(MessageBoxes, TitleAndButtonsCharacterForCharacter) {
  struct Case {
    std::uint16_t options;
    const char* title;
    const char* buttonRow;  // dialog columns 1..38 of row 6, the buttons' faces
  };
  const Case cases[] = {
      {0x0B02, " Information ", "     Yes   \xDC     No    \xDC   Cancel  \xDC  "},
      {0x0401, " Error ", "                 OK    \xDC              "},
      {mfWarning | mfOKCancel, " Warning ", "           OK    \xDC   Cancel  \xDC        "},
      {mfConfirmation | mfYesButton | mfNoButton, " Confirm ",
       "           Yes   \xDC     No    \xDC        "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Then([&] {
      EXPECT_NE(Row(boxY, boxX, 40).find(c.title), std::string::npos) << Row(boxY, boxX, 40);
      EXPECT_EQ(Row(boxY + 6, boxX + 1, 38), c.buttonRow);
    });
    Keys({kbEsc});
    Modal([&] { return MessageBox("x", c.options); });
  }
}

TEST_F(MessageBoxes, TextIsFormattedAndCentred) {
  Then([&] {
    // "FILE.TXT has been modified. Save?" is 33 characters in the 35 columns of the text.
    EXPECT_EQ(Row(boxY + 2, boxX + 3, 35), " FILE.TXT has been modified. Save? ");
    EXPECT_EQ(Attr(boxX + 4, boxY + 2), 0x70);
  });
  Keys({kbEsc});
  std::string name = "FILE.TXT";
  Modal([&] { return MessageBox("%s has been modified. Save?", 0x0B02, name); });
  // A long text wraps inside the box, each row centred.
  Then([&] {
    EXPECT_EQ(Row(boxY + 2, boxX + 3, 35), "  Not enough memory available to   ");
    EXPECT_EQ(Row(boxY + 3, boxX + 3, 35), "        complete operation.        ");
  });
  Keys({kbEnter});
  Modal([&] { return MessageBox("Not enough memory available to complete operation.", 0x0401); });
  // Lines after a carriage return are centred too.
  Then([&] {
    EXPECT_EQ(Row(boxY + 2, boxX + 3, 35), "                One                ");
    EXPECT_EQ(Row(boxY + 3, boxX + 3, 35), "                Two                ");
  });
  Keys({kbEnter});
  Modal([&] { return MessageBox("One\rTwo", mfInformation | mfOKButton); });
}

TEST_F(MessageBoxes, RectPlacesTheBoxInDesktopCoordinates) {
  // The replace prompt's place when the cursor is low on the screen: desktop (20, 1).
  Then([&] {
    EXPECT_EQ(Char(20, 2), 0xC9);
    EXPECT_EQ(Char(59, 2), 0xBB);
    EXPECT_EQ(Char(20, 8), 0xC8);
    EXPECT_EQ(Row(4, 23, 35), "      Replace this occurence?      ");
  });
  Keys({PlainKey('n')});
  std::uint16_t got =
      Modal([&] { return MessageBoxRect(TRect(20, 1, 60, 8), "Replace this occurence?", 0x0B02); });
  EXPECT_EQ(got, cmNo);
}

TEST_F(MessageBoxes, InputBoxChangesTextOnlyOnOk) {
  std::string text = "old";
  Type("new");
  Keys({kbEnter});
  EXPECT_EQ(Modal([&] { return InputBox("Title", "~N~ame", text, 10); }), cmOK);
  EXPECT_EQ(text, "new");
  Keys({kbEnd});
  Type("er");
  Keys({kbEsc});
  EXPECT_EQ(Modal([&] { return InputBox("Title", "~N~ame", text, 10); }), cmCancel);
  EXPECT_EQ(text, "new");
}

}  // namespace
