// A file's name on the screen and on disk: the edit window's title, the file dialog's list
// and a message that names the file show a UTF-8 name as its characters and any other name
// as the glyphs of its code page 437 bytes, with no control character of a name reaching
// the screen; opening and saving keep the name's own bytes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/editors/editors_const.h"
#include "platform/editors/emergency_save.h"
#include "shell/shell_commands.h"
#include "tests/shell/shell_world.h"
#include "tests/support/test_names.h"

namespace {

// The open dialog, centred 49 x 19 on 80 x 25: the first entry of its list.
constexpr int kListTextX = 19;
constexpr int kListY = 9;
constexpr int kListTextWidth = 14;
constexpr int kTitleY = 1;

struct NameCase {
  const char* name;
  std::string bytes;  // the file's name on disk
  std::string shown;  // its glyphs on the screen, in UTF-8
};

const NameCase kNames[] = {
    {"Ascii", "notes.txt", "notes.txt"},
    {"AccentedLatin", "caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},
    {"Cjk", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt"},
    {"Emoji", "\xF0\x9F\x98\x80.txt", "\xF0\x9F\x98\x80.txt"},
    {"Combining", "cafe\xCC\x81.txt", "cafe\xCC\x81.txt"},
    // Not UTF-8: each byte as the PC showed it.
    {"InvalidUtf8", "r\x82sum\x82.txt", "r\xC3\xA9sum\xC3\xA9.txt"},
    // Controls as their pictures (a smiley, an arrow, a house), a C1 control as '?'.
    {"ControlBytes", "a\x01\x1b\x7f.txt", "a\xE2\x98\xBA\xE2\x86\x90\xE2\x8C\x82.txt"},
    {"C1Control", "a\xC2\x9B.txt", "a?.txt"},
    // A right-to-left override would turn the rest of the name around on some terminals.
    {"InvisibleFormatCharacter", "a\xE2\x80\xAEgpj.txt", "a\xEF\xBF\xBDgpj.txt"},
    {"ControlInInvalidUtf8", "\x82\x1b.txt", "\xC3\xA9\xE2\x86\x90.txt"},
};

class NamesOnScreen : public ShellTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamesOnScreen, TheTitleTheListAndAMessageShowTheName) {
  const NameCase& c = GetParam();
  Scratch().Write(c.bytes, "text\n");
  Start({c.bytes});
  const std::string title = " " + Scratch().Path() + "/" + c.shown + " ";
  EXPECT_NE(Glyphs(kTitleY, 0, 80).find(title), std::string::npos) << Glyphs(kTitleY, 0, 80);
  Keys({kbF3});
  Type("*.txt");
  Keys({kbEnter});
  Then([&] {
    const std::string entry = Glyphs(kListY, kListTextX, kListTextWidth);
    EXPECT_EQ(entry.substr(0, c.shown.size()), c.shown) << entry;
  });
  Keys({kbEsc, PlainKey('x'), kbAltF3});
  Then([&] {
    EXPECT_TRUE(MessageShown(Scratch().Path() + "/" + c.shown + " has been modified. Save?"))
        << MessageBoxText();
  });
  Keys({PlainKey('n')});
  RunApp();
  EXPECT_EQ(Scratch().Read(c.bytes), "text\n");
}

INSTANTIATE_TEST_SUITE_P(Names, NamesOnScreen, ::testing::ValuesIn(kNames), NamedByField{});

using NamesInMessages = ShellTest;

// A name too long for the message's length byte keeps its end, cut before a whole character:
// what is left still shows as characters, not as the glyphs of a broken UTF-8 name.
TEST_F(NamesInMessages, ANameCutForTheLengthByteKeepsWholeCharacters) {
  std::string longName;
  for (int i = 0; i < 90; ++i) longName += "\xE6\x97\xA5";  // 日, 270 bytes: no such file
  longName += ".t";                                         // the cut falls inside a 日
  Then([] {
    EXPECT_EQ(MessageBoxText().substr(0, 22), "Errorreadingfile...\xE6\x97\xA5")
        << MessageBoxText();
  });
  Keys({kbEnter});
  Start({longName});
  RunApp();
}

using NamesOnDisk = ShellTest;

// Opened from the dialog's list, saved, then saved as another UTF-8 name chosen there: each
// file on disk is the one of that name's bytes, and no other name appears.
TEST_F(NamesOnDisk, AUtf8NameChosenInTheDialogIsSavedUnderItsBytes) {
  const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC.txt";  // 日本.txt
  const std::string other = "z\xC3\xA9.txt";               // zé.txt, listed first
  Scratch().Write(cjk, "old\n");
  Scratch().Write(other, "other\n");
  EditorFlags &= ~efBackupFiles;
  Start();
  Keys({kbF3});
  Type("*.txt");
  Keys({kbEnter, kbTab, kbDown, kbEnter});
  Then([&] {
    TEditWindow* w = FocusedEditWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Editor->FileName, Scratch().File(cjk));
  });
  Keys({PlainKey('n'), kbF2});
  Then([&] { EXPECT_EQ(Scratch().Read(cjk), "nold\n"); });
  Command(cmSaveAs);
  Type("*.txt");
  Keys({kbEnter, kbTab, kbEnter});
  Then([&] { EXPECT_TRUE(MessageShown(Scratch().Path() + "/" + other)) << MessageBoxText(); });
  Keys({PlainKey('y')});
  Then([&] {
    TEditWindow* w = FocusedEditWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Editor->FileName, Scratch().File(other));
    EXPECT_NE(Glyphs(kTitleY, 0, 80).find(" " + Scratch().File(other) + " "), std::string::npos);
  });
  RunApp();
  EXPECT_EQ(Scratch().Read(other), "nold\n");
  EXPECT_EQ(Scratch().Read(cjk), "nold\n");
  EXPECT_EQ(Scratch().Names(), (std::set<std::string>{cjk, other}));
}

// The desktop file and the rescue on the way out name the file by its bytes too.
TEST_F(NamesOnDisk, TheDesktopFileAndTheRescueKeepAUtf8NamesBytes) {
  const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC.txt";  // 日本.txt
  Scratch().Write(cjk, "old\n");
  Start({cjk});
  SendCommand(cmSaveDesktopFile);
  Start();
  SendCommand(cmLoadDesktopFile);
  TEditWindow* w = FocusedEditWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Editor->FileName, Scratch().File(cjk));
  EXPECT_EQ(EditorText(w), "old\n");
  DeskTop->Redraw();
  EXPECT_NE(Glyphs(kTitleY, 0, 80).find(" " + Scratch().File(cjk) + " "), std::string::npos);
  SendKey(PlainKey('n'));
  const std::vector<TSavedAside> saved = SaveModifiedAside(*DeskTop, Scratch().File("untitled"));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(Scratch().Read(cjk + ".save"), "nold\n");
}

}  // namespace
