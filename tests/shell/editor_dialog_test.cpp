// The program's answers to the editor module: every dialog code, what it shows and what
// it gives back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dialogs/history_list.h"
#include "platform/editors/editors_const.h"
#include "shell/shell_editor_dialog.h"
#include "tests/shell/shell_world.h"

namespace {

// A file name as the editor passes it: a length byte, then the characters.
std::string NameInfo(const std::string& name) {
  // The length is kept in one byte, so a name may have at most 255 characters: "/t/A.TXT" becomes
  // the byte 8 and its eight characters.
  return std::string(1, static_cast<char>(name.size())) + name;
}

std::string RecordString(const std::uint8_t* bytes) {
  return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
}

// The packed records' options, read without binding a reference to an unaligned field.
template <class Rec>
std::uint16_t Options(const Rec& rec) {
  return rec.options;
}

// The caller provides room for text.size() + 1 bytes and a text of at most 255 characters. Bytes
// after the text keep their old values.
void SetRecordString(std::uint8_t* bytes, const std::string& text) {
  bytes[0] = static_cast<std::uint8_t>(text.size());
  std::memcpy(bytes + 1, text.data(), text.size());
}

class EditorDialogTest : public ShellTest {
 protected:
  void SetUp() override { Start(); }
};

struct MessageCase {
  int code;
  // Left empty, it makes the test pass a null pointer as the dialog's information.
  std::string name;  // for the codes that name a file
  std::string text;  // as shown
  std::string title;
  std::vector<std::string> buttons;
  std::uint16_t key;
  std::uint16_t answer;
};

TEST_F(EditorDialogTest, MessagesForErrorsAndQuestions) {
  const std::vector<std::string> ok{"OK"};
  const std::vector<std::string> yesNoCancel{"Yes", "No", "Cancel"};
  const MessageCase cases[] = {
      {edOutOfMemory, "", "Not enough memory for this operation.", "Error", ok, kbEnter, cmOK},
      {edReadError, "/t/A.TXT", "Error reading file /t/A.TXT.", "Error", ok, kbEsc, cmCancel},
      {edWriteError, "/t/B.TXT", "Error writing file /t/B.TXT.", "Error", ok, kbEnter, cmOK},
      {edCreateError, "/t/C.TXT", "Error creating file /t/C.TXT.", "Error", ok, kbEnter, cmOK},
      {edSaveModify, "/t/D.TXT", "/t/D.TXT has been modified. Save?", "Information", yesNoCancel,
       PlainKeyCode('n'), cmNo},
      {edSaveUntitled, "", "Save untitled file?", "Information", yesNoCancel, PlainKeyCode('y'),
       cmYes},
      // A name in UTF-8 shows its characters.
      {edSaveModify, "/t/caf\xC3\xA9.txt", "/t/caf\xC3\xA9.txt has been modified. Save?",
       "Information", yesNoCancel, kbEsc, cmCancel},
      {edSaveUntitled, "", "Save untitled file?", "Information", yesNoCancel, kbEsc, cmCancel},
      {edSearchFailed, "", "Search string not found.", "Error", ok, kbEnter, cmOK},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The check is queued ahead of the key, so it runs while the box is still up. It refers to c,
    // which is fine because it runs inside Modal, within the same turn of the loop.
    Then([&] {
      const int titleRow = RowOf(c.title);
      // (23 - 9) / 2 = 7 desktop rows lie above the box; counted from row 1, that puts the title
      // on row 8.
      EXPECT_EQ(titleRow, 8);  // 40 x 9 centred on the 23-row desktop, which starts on row 1
      EXPECT_TRUE(MessageShown(c.text)) << MessageBoxText();
      for (const std::string& b : c.buttons) EXPECT_TRUE(OnScreen(b)) << b;
      if (c.buttons.size() == 1) {
        EXPECT_FALSE(OnScreen("Cancel"));
      }
    });
    Keys({c.key});
    // Kept in a named string because the dialog gets a pointer into it, which has to stay valid
    // until Modal returns.
    std::string info = NameInfo(c.name);
    const std::uint16_t answer =
        Modal([&] { return ShellEditorDialog(c.code, c.name.empty() ? nullptr : info.data()); });
    EXPECT_EQ(answer, c.answer);
    // Modal has returned, so the title must be gone; a box left behind could satisfy the next
    // case's checks.
    EXPECT_FALSE(OnScreen(c.title));
  }
}

TEST_F(EditorDialogTest, SaveAsListsPublicFilesAndGivesTheFullName) {
  Scratch().Write("PUBLIC", "p");
  Scratch().Write("other.txt", "o");
  // One byte more than the longest name, for the length byte; the zeros make the length 0.
  std::uint8_t name[maxSaveAsNameLen + 1] = {};  // untitled: the name field starts empty
  Then([] {
    EXPECT_TRUE(OnScreen("Save file as"));
    EXPECT_TRUE(OnScreen("PUBLIC"));
    EXPECT_FALSE(OnScreen("other.txt"));
    EXPECT_TRUE(OnScreen("OK"));
    // Rows 1 to 23 only: the menu bar on row 0 and the status line on row 24 may use the word
    // without the dialog offering an Open button.
    for (int y = 1; y < 24; ++y) EXPECT_EQ(Row(y).find("Open"), std::string::npos);
  });
  Type("saved.txt");
  Keys({kbEnter});
  EXPECT_EQ(Modal([&] { return ShellEditorDialog(edSaveAs, name); }), cmOK);
  EXPECT_EQ(RecordString(name), Scratch().File("saved.txt"));
  // The history keeps the name as typed, while the buffer gets it with its folder.
  EXPECT_EQ(HistoryStr(101, 0), "saved.txt");
}

TEST_F(EditorDialogTest, SaveAsCancelledLeavesTheName) {
  std::uint8_t name[maxSaveAsNameLen + 1] = {};
  SetRecordString(name, "/keep/me.txt");
  Type("other");
  Keys({kbEsc});
  EXPECT_EQ(Modal([&] { return ShellEditorDialog(edSaveAs, name); }), cmCancel);
  EXPECT_EQ(RecordString(name), "/keep/me.txt");
}

TEST_F(EditorDialogTest, FindFillsTheRecordAndPassesOtherFlagsThrough) {
  TFindDialogRec rec{};
  SetRecordString(rec.find, "old");
  rec.options = efBackupFiles | efPromptOnReplace;
  Then([] {
    EXPECT_TRUE(OnScreen("Find"));
    EXPECT_TRUE(OnScreen("old"));  // the record's text is in the field
  });
  // The result below is "needle" and not "oldneedle": typing into the freshly opened field
  // replaces the text it came with.
  Type("needle");
  Keys({kbTab, kbDown, kbSpace, kbEnter});  // to the check boxes: "Whole words only"
  EXPECT_EQ(Modal([&] { return ShellEditorDialog(edFind, &rec); }), cmOK);
  EXPECT_EQ(RecordString(rec.find), "needle");
  EXPECT_EQ(Options(rec), efBackupFiles | efPromptOnReplace | efWholeWordsOnly);
  EXPECT_EQ(HistoryStr(10, 0), "needle");
}

TEST_F(EditorDialogTest, ReplaceFillsBothTextsAndItsFourOptions) {
  TReplaceDialogRec rec{};
  rec.options = efBackupFiles | efPromptOnReplace;
  Then([] { EXPECT_TRUE(OnScreen("Replace")); });
  Type("cat");
  Keys({kbTab});
  Type("dog");
  // Case sensitive on, prompt off, replace all on.
  Keys({kbTab, kbSpace, kbDown, kbDown, kbSpace, kbDown, kbSpace, kbEnter});
  EXPECT_EQ(Modal([&] { return ShellEditorDialog(edReplace, &rec); }), cmOK);
  EXPECT_EQ(RecordString(rec.find), "cat");
  EXPECT_EQ(RecordString(rec.replace), "dog");
  // The options started as backup and prompt. Space on the first box adds case sensitive, two
  // Downs reach the third box and Space clears prompt, one more Down and Space adds replace all.
  // These keys leave the backup flag as it was.
  EXPECT_EQ(Options(rec), efBackupFiles | efCaseSensitive | efReplaceAll);
  EXPECT_EQ(HistoryStr(11, 0), "dog");
}

TEST_F(EditorDialogTest, CancelledFindLeavesTheRecord) {
  TFindDialogRec rec{};
  SetRecordString(rec.find, "kept");
  rec.options = efCaseSensitive;
  Type("lost");
  Keys({kbEsc});
  // Only OK may write to the caller's record; after Esc the typed "lost" goes away with the
  // dialog.
  EXPECT_EQ(Modal([&] { return ShellEditorDialog(edFind, &rec); }), cmCancel);
  EXPECT_EQ(RecordString(rec.find), "kept");
  EXPECT_EQ(Options(rec), efCaseSensitive);
}

}  // namespace
