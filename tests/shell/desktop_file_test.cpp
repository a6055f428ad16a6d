// Saving and restoring the desktop: the file's layout, every kind of window and setting
// coming back as it was, and the questions and messages on the way.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/colorsel/color_indexes.h"
#include "platform/dialogs/history_list.h"
#include "platform/editors/editors_const.h"
#include "platform/objects/memory_stream.h"
#include "shell/program_windows.h"
#include "shell/shell_commands.h"
#include "shell/shell_palettes.h"
#include "shell/shell_texts.h"
#include "tests/shell/desktop_file_fixture.h"

namespace {

std::string Lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "line " + std::to_string(i) + " of the file\n";
  return text;
}

class DesktopFile : public DesktopFileTest {
 protected:
  // The program started on a desktop with one of everything: a modified file scrolled down
  // with a selection, an untitled text in a moved and resized window, an unmodified file,
  // every accessory, and a clipboard holding a copy.
  void StartWithEveryWindow() {
    Scratch().Write("a.txt", Lines(80));
    Scratch().Write("c.txt", "unchanged\n");
    Start();
    MakeDesktop(App(), Scratch());
  }

 private:
  static void MakeDesktop(TShellApp& app, const ScratchDir& dir);
};

void DesktopFile::MakeDesktop(TShellApp& app, const ScratchDir& dir) {
  TEditWindow* a = OpenEditWindow("a.txt", true);
  ASSERT_TRUE(a);
  a->Editor->SetSelect(30, 45, false);
  ASSERT_TRUE(a->Editor->ClipCopy());
  ASSERT_TRUE(a->Editor->InsertText("typed ", false));
  a->Editor->SetSelect(200, 260, true);
  a->Editor->ScrollTo(3, 20);
  for (const TAccessoryType& accessory : ProgramAccessories) {
    TEvent open = TEvent::Command(evCommand, accessory.Command);
    app.HandleEvent(open);
  }
  TEditWindow* b = OpenEditWindow("", true);
  ASSERT_TRUE(b && b->Editor->InsertText("an untitled text\r\nwith two lines", false));
  b->Locate(TRect(4, 3, 50, 15));
  TEditWindow* c = OpenEditWindow(dir.File("c.txt"), true);
  ASSERT_TRUE(c);
  c->Locate(TRect(52, 14, 80, 23));  // the accessories stay in sight
  b->Select();                       // stacking: b, c, the accessories, a, the clipboard
}

TEST_F(DesktopFile, EveryWindowComesBackWithItsTextPlaceAndStackingOrder) {
  StartWithEveryWindow();
  const std::vector<TWindowShot> before = Shots();
  ASSERT_EQ(before.size(), 8u);
  std::vector<std::string> screen;
  for (int y = 0; y < 25; ++y) screen.push_back(Row(y));
  EXPECT_TRUE(Save().empty());

  Start();  // a fresh program in the same directory
  EXPECT_TRUE(Restore().empty());
  ExpectSoundDesktop();
  EXPECT_EQ(Shots(), before);
  EXPECT_EQ(DeskTop->Current, Windows()[0]);
  DeskTop->Redraw();
  // The desktop's rows; the clock and the memory figure around it go their own way.
  for (int y = 1; y < 24; ++y) EXPECT_EQ(Row(y), screen[static_cast<std::size_t>(y)]) << y;
  // The clipboard is the running one again, and pastes what was copied before the save.
  EXPECT_EQ(Clipboard, ClipboardWindow->Editor);
  auto* b = static_cast<TEditWindow*>(Windows()[0]);
  b->Editor->ClipPaste();
  EXPECT_EQ(EditorText(b).substr(0, 47),
            "an untitled text\r\nwith two lines" + Lines(80).substr(30, 15));
  // The commands follow the focused editor, as after opening it.
  EXPECT_TRUE(TView::CommandEnabled(cmSave));
}

// The clipboard's frame shows whether its text changed; a restore gives that back with the
// text, and never marks a clipboard that was not.
TEST_F(DesktopFile, TheClipboardComesBackWithItsModifiedMark) {
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    Start();
    ClipboardWindow->Show();
    if (modified) {
      ASSERT_TRUE(Clipboard->InsertText("copied", false));
    }
    ASSERT_EQ(Clipboard->Modified(), modified);
    EXPECT_TRUE(Save().empty());

    Start();
    EXPECT_TRUE(Restore().empty());
    ASSERT_TRUE(ClipboardWindow->State & sfVisible);
    EXPECT_EQ(EditorText(ClipboardWindow), modified ? "copied" : "");
    EXPECT_EQ(Clipboard->Modified(), modified);
    DeskTop->Redraw();
    const TPoint mark = Clipboard->Indicator->MakeGlobal({0, 0});
    EXPECT_EQ(Char(mark.x, mark.y) == modifiedMark, modified);
  }
}

bool Mentions(const std::string& seen, const std::string& text) {
  return seen.find(text) != std::string::npos;
}

TEST_F(DesktopFile, RestoringOverTheDesktopAsksAboutEachChangeAndGivesItBack) {
  StartWithEveryWindow();
  const std::vector<TWindowShot> before = Shots();
  EXPECT_TRUE(Save().empty());
  const std::vector<std::string> asked = Restore({PlainKeyCode('n'), PlainKeyCode('n')});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(Mentions(asked[0], "Saveuntitledfile?")) << asked[0];
  EXPECT_TRUE(Mentions(asked[1], "hasbeenmodified.Save?")) << asked[1];
  ExpectSoundDesktop();
  EXPECT_EQ(Shots(), before);
  EXPECT_EQ(Scratch().Read("a.txt"), Lines(80));
}

// No for one window and Cancel for the next: the restore ends there, nothing is read, and
// every window keeps its text and its modified mark, to be asked about again.
TEST_F(DesktopFile, ACancelledQuestionEndsTheRestoreWithNothingChanged) {
  Scratch().Write("a.txt", "a\n");
  Scratch().Write("b.txt", "b\n");
  Start({"a.txt", "b.txt"});
  EXPECT_TRUE(Save().empty());
  for (TEditWindow* w : FileWindows()) ASSERT_TRUE(w->Editor->InsertText("x", false));
  HistoryAdd(hlFindText, "kept");
  const std::vector<TWindowShot> before = Shots();
  const std::uint8_t desktopColour = App().GetPalette()->At(1);
  App().GetPalette()->Set(1, 0x5A);
  EXPECT_EQ(Restore({PlainKeyCode('n'), kbEsc}).size(), 2u);
  EXPECT_EQ(Shots(), before);
  EXPECT_EQ(App().GetPalette()->At(1), 0x5A);
  EXPECT_EQ(HistoryStr(hlFindText, 0), "kept");
  // Asked again: both windows, and this time the restore goes through.
  EXPECT_EQ(Restore({PlainKeyCode('n'), PlainKeyCode('n')}).size(), 2u);
  EXPECT_EQ(App().GetPalette()->At(1), desktopColour);
  EXPECT_EQ(HistoryCount(hlFindText), 0);
  for (TEditWindow* w : FileWindows()) EXPECT_FALSE(w->Editor->Modified());
}

std::string Bytes(TMemoryStream& s) {
  return {reinterpret_cast<const char*>(s.Bytes().data()), s.Bytes().size()};
}

TEST_F(DesktopFile, AfterTheEndMarkComeThePaletteTheColourSelectionAndTheHistoriesOnly) {
  Scratch().Write("a.txt", "a\n");
  for (bool remembered : {false, true}) {
    SCOPED_TRACE(remembered);
    Start({"a.txt"});
    if (remembered) ColorIndexes.reset(new TColorIndex{2, {0, 1, 2, 3, 4, 5}});
    HistoryAdd(hlFindText, "needle");
    HistoryAdd(hlOpenFileNames, "a.txt");
    EXPECT_TRUE(Save().empty());
    const std::string file = FileBytes();
    ASSERT_GT(file.size(), DeskFileSignature.size());
    EXPECT_EQ(file.substr(0, DeskFileSignature.size()), DeskFileSignature);
    // Past the windows, as the reader goes.
    TMemoryStream s(std::vector<std::uint8_t>(file.begin(), file.end()));
    s.Seek(static_cast<std::int64_t>(DeskFileSignature.size()));
    int windows = 0;
    while (TObject* o = s.Get()) {
      delete o;
      ++windows;
    }
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(windows, 2);  // a.txt and the hidden clipboard
    TMemoryStream histories;
    StoreHistory(histories);
    const std::string palette(reinterpret_cast<const char*>(ShellPalettes[AppPalette].data()),
                              ShellPalettes[AppPalette].size());
    const std::string selection =
        remembered ? std::string("\x08\x02\x06\x00\x01\x02\x03\x04\x05", 9) : std::string(1, '\0');
    EXPECT_EQ(palette.size(), 136u);
    EXPECT_EQ(file.substr(static_cast<std::size_t>(s.GetPos())),
              palette + selection + Bytes(histories));
    ColorIndexes.reset();
  }
}

// A file saved in one display mode and restored in another puts the stored colours into the
// palette of the mode in force, and the screen shows them at once.
TEST_F(DesktopFile, TheStoredPaletteReplacesThePaletteOfTheModeInForce) {
  Start();
  const int mode = AppPalette;
  for (int saved : {apColor, apBlackWhite, apMonochrome}) {
    for (int restored : {apColor, apBlackWhite, apMonochrome}) {
      SCOPED_TRACE(std::to_string(saved) + " to " + std::to_string(restored));
      ShellPalettes = DefaultShellPalettes();
      AppPalette = saved;
      App().GetPalette()->Set(1, 0x5A);  // the desktop's colour, as the colour dialog sets it
      EXPECT_TRUE(Save().empty());
      ShellPalettes = DefaultShellPalettes();
      AppPalette = restored;
      EXPECT_TRUE(Restore().empty());
      for (int m : {apColor, apBlackWhite, apMonochrome}) {
        TShellPalette expected =
            DefaultShellPalettes()[static_cast<std::size_t>(m == restored ? saved : m)];
        if (m == restored) expected[1] = 0x5A;
        EXPECT_EQ(ShellPalettes[static_cast<std::size_t>(m)], expected) << m;
      }
      EXPECT_EQ(Attr(40, 12), 0x5A);
    }
  }
  AppPalette = mode;
}

TEST_F(DesktopFile, TheColourSelectionAndTheHistoriesComeBack) {
  Start();
  ColorIndexes.reset(new TColorIndex{3, {1, 2, 3, 4, 5, 6}});
  HistoryAdd(hlFindText, "needle");
  HistoryAdd(hlReplaceText, "thread");
  HistoryAdd(hlOpenFileNames, "a.txt");
  HistoryAdd(hlSaveAsAndDirNames, "/tmp");
  HistoryAdd(hlFindText, "pin");
  const std::string typed = "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";  // any character
  HistoryAdd(hlReplaceText, typed);
  EXPECT_TRUE(Save().empty());
  ColorIndexes.reset();
  ClearHistory();
  HistoryAdd(hlFindText, "other");
  EXPECT_TRUE(Restore().empty());
  ASSERT_TRUE(ColorIndexes);
  EXPECT_EQ(ColorIndexes->GroupIndex, 3);
  EXPECT_EQ(ColorIndexes->ColorIndex, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(HistoryCount(hlFindText), 2);
  EXPECT_EQ(HistoryStr(hlFindText, 0), "pin");
  EXPECT_EQ(HistoryStr(hlFindText, 1), "needle");
  EXPECT_EQ(HistoryStr(hlReplaceText, 0), typed);
  EXPECT_EQ(HistoryStr(hlReplaceText, 1), "thread");
  EXPECT_EQ(HistoryStr(hlOpenFileNames, 0), "a.txt");
  EXPECT_EQ(HistoryStr(hlSaveAsAndDirNames, 0), "/tmp");
  // A file saved with nothing remembered leaves the selection there is.
  ColorIndexes.reset();
  EXPECT_TRUE(Save().empty());
  ColorIndexes.reset(new TColorIndex{1, {0, 0, 0, 0, 0, 0}});
  EXPECT_TRUE(Restore().empty());
  ASSERT_TRUE(ColorIndexes);
  EXPECT_EQ(ColorIndexes->GroupIndex, 1);
}

// Scroll positions past what 16 bits hold (a line of 61,440 columns) are stored at the
// largest they can be, not wrapped into numbers that make the window unreadable.
TEST_F(DesktopFile, AWindowScrolledFurtherThanSixteenBitsHoldComesBack) {
  Start();
  TEditWindow* w = OpenEditWindow("", true);
  ASSERT_TRUE(w && w->Editor->InsertText(std::string(61440, 'x'), false));
  const std::vector<TWindowShot> before = Shots();
  EXPECT_TRUE(Save().empty());
  Start();
  EXPECT_TRUE(Restore().empty());
  const std::vector<TWindowShot> after = Shots();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0].text, before[0].text);
  EXPECT_TRUE(after[0].modified);
}

// The file is the one in the current directory at the moment of the command.
TEST_F(DesktopFile, TheFileFollowsTheCurrentDirectory) {
  Start();
  ASSERT_EQ(mkdir(Scratch().File("sub").c_str(), 0755), 0);
  ASSERT_EQ(chdir(Scratch().File("sub").c_str()), 0);
  EXPECT_TRUE(Save().empty());
  EXPECT_TRUE(Scratch().Exists("sub/DRAVLEX.DSK"));
  EXPECT_FALSE(Scratch().Exists(kFile));
  EXPECT_TRUE(Restore().empty());
  ASSERT_EQ(chdir(Scratch().Path().c_str()), 0);
  EXPECT_EQ(Restore(), Errors({"Could not open desktop file"}));
}

}  // namespace
