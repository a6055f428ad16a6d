// Find and Replace with characters beyond code page 437, typed into the dialogs: a UTF-8
// text is searched by its characters, folding case in every script; a raw text is searched
// for the code page 437 bytes of the characters typed.
#include <gtest/gtest.h>

#include "platform/editors/editor_dialog.h"
#include "platform/editors/file_editor.h"
#include "tests/shell/shell_world.h"

namespace {

class SearchUtf8 : public ShellTest {
 protected:
  static const TTextModel& Text() { return FocusedEditWindow()->Editor->Text(); }
  static std::string Selected() { return Text().SelectedText(); }
};

TEST_F(SearchUtf8, AGreekWordTypedInLowerCaseFindsItsCapitals) {
  // Σ has no code page 437 byte of its own that a Greek word would keep.
  const std::string text =
      "\xE6\x97\xA5\xE6\x9C\xAC sofia \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91\n";
  Scratch().Write("a.txt", text);
  Start({"a.txt"});
  Command(cmFind);
  TypeChars("\xCF\x83\xCE\xBF\xCF\x86\xCE\xB9\xCE\xB1");  // σοφια
  Keys({kbEnter});
  Then([&] {
    ASSERT_TRUE(FocusedEditWindow()->Editor->Text().Utf8());
    EXPECT_EQ(Selected(), "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91");
    EXPECT_EQ(FindStr, "\xCF\x83\xCE\xBF\xCF\x86\xCE\xB9\xCE\xB1");
  });
  // The wide characters, case sensitive, from the start again.
  Keys({kbCtrlPgUp});
  Command(cmFind);
  TypeChars("\xE6\x9C\xAC");
  Keys({kbTab, kbSpace, kbEnter});
  Then([&] { EXPECT_EQ(Text().SelStart(), 3u); });
  RunApp();
}

TEST_F(SearchUtf8, ARawTextMatchesTheCodePageBytesOfWhatIsTyped) {
  // Not UTF-8: held as code page 437 bytes, 0x82 is é and 0x81 is ü.
  Scratch().Write("raw.txt", "caf\x82 \x82t\x82\n");
  Start({"raw.txt"});
  Command(cmFind);
  TypeChars("\xC3\x89T\xC3\x89");  // ÉTÉ, folded to été
  Keys({kbEnter});
  Then([&] {
    ASSERT_FALSE(Text().Utf8());
    EXPECT_EQ(Selected(), "\x82t\x82");
  });
  // A character the code page has no byte for is nowhere in such a text.
  Command(cmFind);
  TypeChars("\xE6\x97\xA5");
  Keys({kbEnter});
  Then([] { EXPECT_TRUE(OnScreen("Search string not found.")); });
  Keys({kbEnter});
  // The replacement goes in as the text's bytes.
  Keys({kbCtrlPgUp});
  Command(cmReplace);
  TypeChars("caf\xC3\xA9");
  Keys({kbTab});
  TypeChars("\xC3\xBC\xE2\x82\xAC");  // ü€: € has no byte and comes in as '?', as a paste
  Keys({kbTab, kbDown, kbDown, kbSpace, kbEnter});  // "Prompt on replace" off
  Then([&] { EXPECT_EQ(Text().Copy(0, 5), "\x81? \x82t"); });
  Keys({kbAltF3, PlainKeyCode('n')});  // close without saving
  RunApp();
}

}  // namespace
