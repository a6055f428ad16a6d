// Files in UTF-8 and in raw code page 437 through the file editor: each is held as its
// bytes and comes back to disk byte for byte, an edit in a UTF-8 text is saved as valid
// UTF-8, and the limit counts the bytes held.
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
      "\x1b[1;31m\xDB\xDB\xB2\xB1\xB0\x1b[0m\r\n\x82",                       // code page 437 art
      "price 5 \xE2\x82\xAC\n",                                   // UTF-8 beyond the code page
      "\xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80 e\xCC\x81\r\n",  // CJK, emoji, combining
      "almost UTF-8 \xC3\xA9 \xC3\n",                             // cut: raw
      "ascii only\n",
  };
  for (const std::string& f : files) EXPECT_EQ(SaveAfter(f), f);
}

TEST_F(FileEncoding, AUtf8TextIsHeldAsItsBytesAndEditedAsCharacters) {
  dir.Write("f.txt", "\xC3\xA9t\xE2\x82\xAC");
  TEditWindow* w = Open(dir.File("f.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->Encoding(), TTextEncoding::utf8);
  EXPECT_EQ(w->Editor->Text().Copy(0, 10), "\xC3\xA9t\xE2\x82\xAC");
  SendKey(kbEnd);
  SendKey(kbBack);  // one character, three bytes
  SendKey(kbHome);
  SendKey(kbDel);  // one character, two bytes
  ASSERT_TRUE(w->Editor->SaveFile());
  EXPECT_EQ(dir.Read("f.txt"), "t");
}

// Which files are UTF-8 texts: any valid UTF-8 beyond ASCII, whatever its characters; an
// ASCII file as a new text; anything else raw.
TEST_F(FileEncoding, TheLoadRule) {
  struct Case {
    const char* bytes;
    TTextEncoding newTexts;
    TTextEncoding expected;
  };
  const Case cases[] = {
      {"\xE6\xBC\xA2\xF0\x9F\x98\x80", TTextEncoding::cp437, TTextEncoding::utf8},
      {"caf\xC3\xA9", TTextEncoding::cp437, TTextEncoding::utf8},
      {"ascii", TTextEncoding::cp437, TTextEncoding::cp437},
      {"ascii", TTextEncoding::utf8, TTextEncoding::utf8},
      {"\xDB\xDB\xB2\xB1\xB0 art", TTextEncoding::utf8, TTextEncoding::cp437},
      {"overlong \xC0\xAF", TTextEncoding::utf8, TTextEncoding::cp437},
      {"surrogate \xED\xA0\x80", TTextEncoding::utf8, TTextEncoding::cp437},
      {"cut at the end \xE2\x82", TTextEncoding::utf8, TTextEncoding::cp437},
      {"caf\x82", TTextEncoding::utf8, TTextEncoding::cp437},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    TFileEditor::NewTextEncoding = c.newTexts;
    EXPECT_EQ(TFileEditor::EncodingOf(c.bytes), c.expected);
  }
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
  EXPECT_EQ(w->Editor->Encoding(), TTextEncoding::cp437);
  EXPECT_EQ(w->Editor->Text().Length(), 2u);
}

TEST_F(FileEncoding, TheLimitCountsTheBytesHeld) {
  EditorTextCap = 70000;
  std::string full;
  for (std::size_t i = 0; i + 1 < EditorTextCap / 2; ++i) full += "\xC3\xA9";
  full += "xy";
  dir.Write("full.txt", full);
  TEditWindow* w = Open(dir.File("full.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->Text().Length(), EditorTextCap);
  EXPECT_EQ(w->Editor->Encoding(), TTextEncoding::utf8);
  dir.Write("over.txt", full + "y");
  EXPECT_EQ(Open(dir.File("over.txt")), nullptr);
  EXPECT_EQ(Dialogs().Codes().back(), edOutOfMemory);
}

}  // namespace

namespace {

TEST_F(FileEncoding, ACopyReachesTheSystemClipboardAsUtf8) {
  TEditWindow* clip = Open();
  Clipboard = clip->Editor;
  const std::string utf8 = "caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x80 tail";
  struct Case {
    TTextEncoding encoding;
    std::string held;
  };
  for (const Case& c :
       {Case{TTextEncoding::cp437, "caf\x82 \xC4\xC4 tail"}, Case{TTextEncoding::utf8, utf8}}) {
    auto* e = static_cast<TFileEditor*>(OpenWith(""));
    e->SetEncoding(c.encoding);
    ASSERT_TRUE(e->SetText(c.held));
    SendKey(kbEnd, kbLeftShift);  // select the whole line
    SendKey(kbCtrlIns);
    auto* headless = static_cast<THeadlessBackend*>(CurrentBackend());
    EXPECT_EQ(headless->SystemClipboard(), utf8);
  }
}

// Between a raw text and a UTF-8 one the clipboard carries characters: a raw text's bytes
// arrive as their glyphs, a character the code page lacks arrives in a raw text as '?'.
TEST_F(FileEncoding, PastingBetweenEncodingsKeepsTheCharacters) {
  TEditWindow* clip = Open();
  Clipboard = clip->Editor;
  clip->Editor->SetEncoding(TTextEncoding::utf8);
  auto* raw = static_cast<TFileEditor*>(OpenWith(""));
  raw->SetEncoding(TTextEncoding::cp437);
  ASSERT_TRUE(raw->SetText("\x82\xB0\t"));
  raw->SetSelect(0, 3, false);
  ASSERT_TRUE(raw->ClipCopy());
  auto* utf8 = static_cast<TFileEditor*>(OpenWith(""));
  utf8->SetEncoding(TTextEncoding::utf8);
  ASSERT_TRUE(utf8->SetText("\xE2\x82\xAC"));
  utf8->SetSelect(3, 3, false);
  utf8->ClipPaste();
  EXPECT_EQ(utf8->Text().Copy(0, 20), "\xE2\x82\xAC\xC3\xA9\xE2\x96\x91\t");
  utf8->SetSelect(0, 6, false);
  ASSERT_TRUE(utf8->ClipCopy());
  raw->SetSelect(3, 3, false);
  raw->ClipPaste();
  EXPECT_EQ(raw->Text().Copy(0, 20), "\x82\xB0\t?\x82");
}

TEST_F(FileEncoding, TheTitleShowsAUtf8NameAsItsCharactersWithNoMark) {
  // The file's name in UTF-8 (Menü), its text raw code page 437 art, then UTF-8.
  dir.Write("Men\xC3\xBC.txt", "\xB0\xB1\n");
  dir.Write("caf\xC3\xA9.txt", "caf\xC3\xA9\n");
  TEditWindow* raw = Open(dir.File("Men\xC3\xBC.txt"));
  TEditWindow* utf8 = Open(dir.File("caf\xC3\xA9.txt"));
  ASSERT_TRUE(raw && utf8);
  EXPECT_EQ(raw->Editor->FileName, dir.File("Men\xC3\xBC.txt"));
  EXPECT_EQ(raw->GetTitle(80), dir.File("Men\xC3\xBC.txt"));
  EXPECT_EQ(utf8->GetTitle(80), dir.File("caf\xC3\xA9.txt"));
  // Cut to fit by columns, the name's end stays.
  EXPECT_EQ(utf8->GetTitle(11), "...caf\xC3\xA9.txt");
  EXPECT_EQ(raw->GetTitle(11), "...Men\xC3\xBC.txt");
  // Wide characters count two columns and are cut whole: 11 columns after the "...".
  const std::string six =
      "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD";
  dir.Write(six + ".txt", "x\n");
  TEditWindow* wide = Open(dir.File(six + ".txt"));
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->GetTitle(14), "..." + six.substr(9) + ".txt");
  EXPECT_EQ(wide->GetTitle(12), "..." + six.substr(12) + ".txt");  // 9: one is left out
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

namespace {

// A paste arrives as UTF-8: a UTF-8 text takes every character, a raw text the bytes of
// those the code page has and '?' for the others; one undo takes the paste back.
TEST_F(FileEncoding, APasteInsertsItsCharacters) {
  const std::string pasted = "\xC3\xA9\xE2\x82\xAC\xE6\xBC\xA2\xF0\x9F\x98\x80\n";
  struct Case {
    TTextEncoding encoding;
    std::string after;
  };
  for (const Case& c :
       {Case{TTextEncoding::utf8, "x" + pasted}, Case{TTextEncoding::cp437, "x\x82???\n"}}) {
    auto* e = static_cast<TFileEditor*>(OpenWith(""));
    e->SetEncoding(c.encoding);
    ASSERT_TRUE(e->SetText("x"));
    e->SetSelect(1, 1, false);
    TEvent paste;
    paste.what = evPaste;
    paste.paste = pasted;
    Send(paste);
    EXPECT_EQ(e->Text().Copy(0, 40), c.after);
    e->Undo();
    EXPECT_EQ(e->Text().Copy(0, 40), "x");
  }
}

}  // namespace

namespace {

// A typed character the code page has no byte for: a UTF-8 text takes it (any plane), a
// raw text stays as it is and the bell rings, as before.
TEST_F(FileEncoding, ATypedCharacterWithoutACodePageByte) {
  struct Case {
    TTextEncoding encoding;
    std::string after;
    int bells;
  };
  const Case cases[] = {{TTextEncoding::utf8, "\xE2\x82\xAC\xF0\x9F\x98\x80x", 0},
                        {TTextEncoding::cp437, "x", 2}};
  for (const Case& c : cases) {
    auto* e = static_cast<TFileEditor*>(OpenWith(""));
    e->SetEncoding(c.encoding);
    ASSERT_TRUE(e->SetText("x"));
    const int bellsBefore = Backend().Bells();
    for (char32_t typed : {U'\u20AC', U'\U0001F600'}) {
      // As the program's loop does with each event.
      TEvent key = TEvent::Key(0, 0, typed);
      App().HandleEvent(key);
      if (key.what != evNothing) App().EventError(key);
    }
    EXPECT_EQ(e->Text().Copy(0, 40), c.after);
    EXPECT_EQ(Backend().Bells() - bellsBefore, c.bells);
  }
}

}  // namespace
