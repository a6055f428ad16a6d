// The encodings the program starts with, from the --cp437 option and the locale, and what
// they do to a file opened from the command line.
#include <gtest/gtest.h>

#include "platform/editors/file_editor.h"
#include "shell/edit_windows.h"
#include "shell/text_encoding_choice.h"
#include "tests/shell/shell_world.h"

namespace {

// Checks how two answers, whether raw bytes were asked for and whether the locale is UTF-8, become
// the editor's settings and then decide how a file is held. ChooseTextEncodings stores the result
// in static members of TFileEditor, which outlast a single test, so each test calls it itself. The
// call must come before Start, which already opens the file named on the command line.
class TextEncodingChoice : public ShellTest {};

struct ChoiceCase {
  bool rawBytes;
  bool localeUtf8;
  bool takeUtf8Files;
  TTextEncoding newTexts;
};

// All four combinations. The option wins over the locale, and without it UTF-8 files are
// recognised even under another locale; only new texts follow the locale then.
TEST_F(TextEncodingChoice, TheOptionAndTheLocaleDecideNewTextsAndUtf8Files) {
  const ChoiceCase cases[] = {
      {false, true, true, TTextEncoding::utf8},
      {false, false, true, TTextEncoding::cp437},
      {true, true, false, TTextEncoding::cp437},
      {true, false, false, TTextEncoding::cp437},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "raw " << c.rawBytes << " locale " << c.localeUtf8);
    ChooseTextEncodings(c.rawBytes, c.localeUtf8);
    EXPECT_EQ(TFileEditor::TakeUtf8Files, c.takeUtf8Files);
    EXPECT_EQ(TFileEditor::NewTextEncoding, c.newTexts);
  }
}

TEST_F(TextEncodingChoice, UnderTheOptionAUtf8FileIsItsBytesAndTheOptionOpensNoWindow) {
  const std::string utf8 = "Caf\xC3\xA9 \xE2\x94\x80\n";  // "Café ─"
  Scratch().Write("menu.txt", utf8);
  ChooseTextEncodings(true, true);
  Start({"--cp437", "menu.txt"});
  const std::vector<TWindow*> windows = Windows();
  // Had the option been taken for a file name, there would be a third window.
  ASSERT_EQ(windows.size(), 2u);  // the file's, the clipboard's
  auto* w = dynamic_cast<TEditWindow*>(windows[0]);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Editor->FileName, Scratch().File("menu.txt"));
  // The text reads the same in both modes, so this alone does not tell them apart; the encoding
  // below does.
  EXPECT_EQ(EditorText(w), utf8);
  EXPECT_EQ(w->Editor->Encoding(), TTextEncoding::cp437);
}

TEST_F(TextEncodingChoice, UnderAUtf8LocaleAUtf8FileIsItsCharactersAndANewTextIsUtf8) {
  Scratch().Write("menu.txt", "Caf\xC3\xA9 \xE2\x94\x80\n");
  ChooseTextEncodings(false, true);
  Start({"menu.txt"});
  auto* w = FocusedEditWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(EditorText(w), "Caf\xC3\xA9 \xE2\x94\x80\n");
  EXPECT_EQ(w->Editor->Encoding(), TTextEncoding::utf8);
  // The ten bytes of the file come back unchanged, though the text holds only seven characters.
  EXPECT_EQ(w->Editor->FileBytes(), "Caf\xC3\xA9 \xE2\x94\x80\n");
  // With no file to look at, the encoding comes from NewTextEncoding.
  auto* untitled = OpenEditWindow({}, true);
  ASSERT_TRUE(untitled);
  EXPECT_EQ(untitled->Editor->Encoding(), TTextEncoding::utf8);
}

}  // namespace
