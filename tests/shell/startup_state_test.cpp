// The program right after start: its status line, enabled commands, palettes and the hidden
// clipboard window (what its menus are built from is checked in program_table_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/memory.h"
#include "platform/menus/status_line.h"
#include "shell/edit_windows.h"
#include "shell/shell_commands.h"
#include "shell/shell_palettes.h"
#include "tests/shell/shell_world.h"

namespace {

// Starts the program without a file and compares what it built with literal values: the status
// line's list, the screen, the command set, the clipboard window and the heap limit. Facts that
// hold once Start returns are checked directly, while looks at the screen are queued as steps that
// RunApp plays in order. Settings that the start depends on, such as the heap size and the palette
// mode, have to be in place before Start.
class StartupState : public ShellTest {};

TEST_F(StartupState, StatusLineKeysForEveryContext) {
  Start();
  const TStatusDef* def = StatusLine->Defs;
  ASSERT_TRUE(def);
  EXPECT_EQ(def->Min, 0);
  EXPECT_EQ(def->Max, 0xFFFF);
  // A single definition spans the whole range of help contexts, so the same keys work everywhere
  // and no second one may follow.
  EXPECT_EQ(def->Next, nullptr);
  struct Key {
    std::string text;
    std::uint16_t key, command;
  };
  // Keys and commands are plain numbers, so a changed constant is noticed too. The two entries
  // with empty text bind a key without taking room on the line.
  const std::vector<Key> expected = {{"~Alt-X~ Exit", 0x2D00, 1},
                                     {"~F1~ Help", 0x3B00, 9},
                                     {"~F3~ Open", 0x3D00, 31},
                                     {"~Alt-F3~ Close", 0x6A00, 4},
                                     {"~F5~ Zoom", 0x3F00, 5},
                                     {"", 0x4400, 3},
                                     {"", 0x6200, 6}};
  std::size_t n = 0;
  for (const TStatusItem* i = def->Items; i; i = i->Next, ++n) {
    // Stops before expected[n] is read past its end when the program has an eighth item; a list
    // that is too short is caught by the count after the loop.
    ASSERT_LT(n, expected.size());
    EXPECT_EQ(i->Text, expected[n].text);
    EXPECT_EQ(i->KeyCode, expected[n].key);
    EXPECT_EQ(i->Command, expected[n].command);
  }
  EXPECT_EQ(n, expected.size());
}

TEST_F(StartupState, EmptyDesktopWithEditorCommandsDisabled) {
  Start();
  Then([] {
    // 40 cells of menu, 31 blanks and 9 for the clock fill the 80 columns. The time is the
    // fixture's fixed one.
    EXPECT_EQ(Row(0),
              "  \xF0  File  Edit  Search  Window  Options" + std::string(31, ' ') + "09:05:03 ");
    EXPECT_EQ(Row(24).substr(0, 53), " Alt-X Exit  F1 Help  F3 Open  Alt-F3 Close  F5 Zoom ");
    // Nine cells with four blanks leave room for five digits, so this matches only while the free
    // memory is a five-digit number.
    EXPECT_EQ(Row(24).substr(70, 9), "    " + std::to_string(MemoryFreeBytes()));
    for (int y = 1; y < 24; ++y) ASSERT_EQ(Row(y), std::string(80, '\xB0')) << y;
    // The window commands are off although the hidden clipboard window is already on the desktop.
    for (std::uint16_t cmd :
         {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmCloseAll, cmFind, cmReplace,
          cmSearchAgain, cmTile, cmCascade, cmClose, cmZoom, cmResize, cmNext, cmPrev})
      EXPECT_FALSE(TView::CommandEnabled(cmd)) << cmd;
    for (std::uint16_t cmd :
         {cmNew, cmOpen, cmSaveAll, cmChangeDir, cmDosShell, cmQuit, cmShowClipboard, cmAboutBox})
      EXPECT_TRUE(TView::CommandEnabled(cmd)) << cmd;
  });
  Keys({kbAltE});
  Then([] {
    // The Edit menu: Undo (highlighted, as the first item) to Clear in the disabled
    // colours, "Show clipboard" in the normal one.
    const int undo = RowOf("Undo");
    // RowOf gives -1 when the menu did not open; stopping here keeps the lookups below from using
    // that as a row.
    ASSERT_GT(undo, 0);
    const auto at = [](const std::string& label) {
      const int y = RowOf(label);
      return Attr(static_cast<int>(Row(y).find(label)) + 1, y);  // past a hot first letter
    };
    // The low digit is the text colour and the high one the background: 0x28 and 0x78 share the
    // disabled grey 8, and only the highlight's background differs.
    EXPECT_EQ(at("Undo"), 0x28);
    for (const char* label : {"Cut", "Copy", "Paste", "Clear"}) EXPECT_EQ(at(label), 0x78) << label;
    EXPECT_EQ(at("Show clipboard"), 0x70);
    EXPECT_TRUE(OnScreen("Shift+Del") && OnScreen("Ctrl+Ins") && OnScreen("Shift+Ins") &&
                OnScreen("Ctrl+Del"));
  });
  Keys({kbEsc});
  RunApp();
}

TEST_F(StartupState, TheClipboardWindowIsHiddenAndKeepsNoUndo) {
  Start();
  ASSERT_TRUE(ClipboardWindow);
  // Windows() counts hidden windows, so a desktop that looks empty still has one.
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_FALSE(ClipboardWindow->State & sfVisible);
  // The global is the editor inside this window, not a second object.
  EXPECT_EQ(Clipboard, ClipboardWindow->Editor);
  EXPECT_FALSE(Clipboard->CanUndo());
  EXPECT_EQ(ClipboardWindow->GetTitle(40), "Clipboard");
  const TRect desk = DeskTop->GetExtent();
  EXPECT_EQ(ClipboardWindow->Size, desk.b - desk.a);
}

TEST_F(StartupState, TheObjectHeapIsCappedAt3072Paragraphs) {
  // 40960 paragraphs are 655360 bytes, well above the limit; the start has to bring that down to
  // 3072 * 16 = 49152. Set after Start, it would come too late to be capped.
  MaxHeapSize = 40960;
  Start();
  EXPECT_EQ(MemoryCapBytes(), 3072u * 16);
}

class PaletteMode : public ShellTest, public testing::WithParamInterface<int> {
 protected:
  // The mode goes in through the constructor because the test world is set up there; the test
  // framework makes GetParam() usable before the fixture is built.
  PaletteMode() : ShellTest({.paletteMode = GetParam()}) {}
};

TEST_P(PaletteMode, TheModesPaletteIsUsedAndWrittenInPlace) {
  Start();
  const int mode = GetParam();
  TPalette* p = App().GetPalette();
  // Compares addresses, not contents: the application must use the table itself, or a colour set
  // through GetPalette() would not reach ShellPalettes.
  EXPECT_EQ(p->Data(), ShellPalettes[mode].data());
  EXPECT_EQ(p->Size(), 135);
  Then([mode] {
    EXPECT_EQ(Attr(5, 5), ShellPalettes[mode][1]);  // the desktop
    EXPECT_EQ(Attr(3, 0), ShellPalettes[mode][2]);  // the menu bar
  });
  Then([this] {
    // What the colour dialog does after a change.
    App().GetPalette()->Set(1, 0x4E);
    // Drawn views may be held in cached buffers; these are dropped first so that Redraw paints
    // with the new colour instead of copying old cells.
    DoneMemory();
    App().Redraw();
  });
  Then([] { EXPECT_EQ(Attr(5, 5), 0x4E); });
  RunApp();
}

INSTANTIATE_TEST_SUITE_P(AllModes, PaletteMode,
                         testing::Values(apColor, apBlackWhite, apMonochrome));

}  // namespace
