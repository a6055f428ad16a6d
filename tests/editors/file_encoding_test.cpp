// Files in UTF-8 and in raw code page 437 through the file editor: each comes back to disk
// in the form it came in, an edit in a UTF-8 text is saved as valid UTF-8, and the limit
// counts the characters held, not the bytes on disk.
#include <gtest/gtest.h>

#include "platform/core/keys.h"
#include "platform/editors/emergency_save.h"
#include "tests/editors/dialog_recorder.h"
#include "tests/support/scratch_dir.h"

namespace {

// The world puts both settings back after each test.
class FileEncoding : public EditorTest {
 protected:
  FileEncoding() { TFileEditor::NewTextEncoding = TTextEncoding::utf8; }  // a UTF-8 locale
  // Opens the file, optionally types at its start, saves it and gives back what is on disk.
  std::string SaveAfter(const std::string& bytes, std::uint16_t typed = 0) {
    dir.Write("f.txt", bytes);
    TEditWindow* w = Open(dir.File("f.txt"));
    EXPECT_NE(w, nullptr);
    if (!w) return {};
    if (typed) SendKey(typed);
    EXPECT_TRUE(w->Editor->SaveFile());
    return dir.Read("f.txt");
  }
  ScratchDir dir;
};

TEST_F(FileEncoding, UnchangedFilesSaveByteForByte) {
  const std::string files[] = {
      "Caf\xC3\xA9 cr\xC3\xA8me\r\n\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90\n",  // UTF-8
      "\x1b[1;31m\xDB\xDB\xB2\xB1\xB0\x1b[0m\r\n\x82",                        // code page 437 art
      "price 5 \xE2\x82\xAC\n",                                                // UTF-8 beyond the code page
      "ascii only\n",
  };
  for (const std::string& f : files) EXPECT_EQ(SaveAfter(f), f);
}

TEST_F(FileEncoding, AUtf8TextIsHeldInTheCodePageAndEditedAsCharacters) {
  dir.Write("f.txt", "\xC3\xA9t\xC3\xA9");
  TEditWindow* w = Open(dir.File("f.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->Encoding, TTextEncoding::utf8);
  EXPECT_EQ(w->Editor->Text().Copy(0, 3), "\x82t\x82");
  SendKey(kbEnd);
  SendKey(kbBack);  // one character, two bytes on disk
  ASSERT_TRUE(w->Editor->SaveFile());
  EXPECT_EQ(dir.Read("f.txt"), "\xC3\xA9t");
}

TEST_F(FileEncoding, TypingIntoAnAsciiFileOrANewTextSavesUtf8) {
  EXPECT_EQ(SaveAfter("x\n", 0x0082), "\xC3\xA9x\n");  // é typed, as the decoder gives it
}

TEST_F(FileEncoding, RawCodePageFilesStayRaw) {
  EXPECT_EQ(SaveAfter("\xB0\xB1 art\n", 0x0082), "\x82\xB0\xB1 art\n");
}

TEST_F(FileEncoding, TheRawOptionTakesEveryFileAsBytes) {
  TFileEditor::TakeUtf8Files = false;
  TFileEditor::NewTextEncoding = TTextEncoding::cp437;
  dir.Write("f.txt", "\xC3\xA9");
  TEditWindow* w = Open(dir.File("f.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->Encoding, TTextEncoding::cp437);
  EXPECT_EQ(w->Editor->Text().Length(), 2u);
}

TEST_F(FileEncoding, TheLimitCountsTheCharactersHeld) {
  EditorTextCap = 70000;
  std::string full;
  for (std::size_t i = 0; i < EditorTextCap; ++i) full += "\xC3\xA9";
  dir.Write("full.txt", full);
  TEditWindow* w = Open(dir.File("full.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->Text().Length(), EditorTextCap);
  dir.Write("over.txt", full + "\xC3\xA9");
  EXPECT_EQ(Open(dir.File("over.txt")), nullptr);
  EXPECT_EQ(Dialogs().Codes().back(), edOutOfMemory);
}

}  // namespace

namespace {

TEST_F(FileEncoding, ACopyReachesTheSystemClipboardAsUtf8) {
  TEditWindow* clip = Open();
  Clipboard = clip->Editor;
  TEditor* e = OpenWith("caf\x82 \xC4\xC4 tail");
  SendKey(kbEnd, kbLeftShift);  // select the whole line
  SendKey(kbCtrlIns);
  auto* headless = static_cast<THeadlessBackend*>(CurrentBackend());
  EXPECT_EQ(headless->SystemClipboard(), "caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x80 tail");
  (void)e;
}

TEST_F(FileEncoding, TheTitleShowsAUtf8NameAsItsCharactersAndMarksAUtf8Text) {
  // The file's name in UTF-8 (Menü), its text raw code page 437 art, then UTF-8.
  dir.Write("Men\xC3\xBC.txt", "\xB0\xB1\n");
  dir.Write("caf\xC3\xA9.txt", "caf\xC3\xA9\n");
  TEditWindow* raw = Open(dir.File("Men\xC3\xBC.txt"));
  TEditWindow* utf8 = Open(dir.File("caf\xC3\xA9.txt"));
  ASSERT_TRUE(raw && utf8);
  EXPECT_EQ(raw->Editor->FileName, dir.File("Men\xC3\xBC.txt"));
  EXPECT_EQ(raw->GetTitle(80), dir.File("Men\x81.txt"));
  EXPECT_EQ(utf8->GetTitle(80), dir.File("caf\x82.txt") + " (UTF-8)");
  // Cut to fit, the name's end and the mark stay.
  EXPECT_EQ(utf8->GetTitle(19), "...caf\x82.txt (UTF-8)");
  EXPECT_EQ(raw->GetTitle(11), "...Men\x81.txt");
}

TEST_F(FileEncoding, AnEmergencySaveWritesEachTextInItsFilesEncoding) {
  dir.Write("u.txt", "t\xC3\xA9\n");
  dir.Write("r.txt", "\xB0\n");
  for (const char* name : {"u.txt", "r.txt"}) {
    ASSERT_NE(Open(dir.File(name)), nullptr);
    SendKey(0x0082);  // é typed at the start
  }
  const std::vector<TSavedAside> saved = SaveModifiedAside(*DeskTop, dir.File("untitled.save"));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(dir.Read("u.txt.save"), "\xC3\xA9t\xC3\xA9\n");
  EXPECT_EQ(dir.Read("r.txt.save"), "\x82\xB0\n");
}

}  // namespace
