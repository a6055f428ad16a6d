// The program right after start: its menus, status line, enabled commands, palettes and the
// hidden clipboard window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/memory.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/menus_const.h"
#include "platform/menus/status_line.h"
#include "shell/edit_windows.h"
#include "shell/shell_commands.h"
#include "shell/shell_palettes.h"
#include "tests/shell/shell_world.h"

namespace {

class StartupState : public ShellTest {};

// A title row carries only its menu name and help context, a separator row only its menu name, so
// a help context of 0 tells a separator from a title.
struct ItemRow {
  std::string menu;
  std::string label;  // "" for a separator
  std::string param;
  std::uint16_t key;
  std::uint16_t command;
  std::uint16_t helpCtx;
};

// Walks the linked titles and, under each, the linked items of its drop-down menu, so the rows
// come out in display order. It goes one level down: a submenu inside a drop-down would appear
// only as its own row, and a title without a SubMenu gives just the title row.
std::vector<ItemRow> MenuRows(const TMenu* bar) {
  std::vector<ItemRow> rows;
  for (const TMenuItem* title = bar->Items; title; title = title->Next) {
    rows.push_back({title->Name, "", "", 0, 0, title->HelpCtx});
    for (const TMenuItem* i = title->SubMenu ? title->SubMenu->Items : nullptr; i; i = i->Next)
      rows.push_back({title->Name, i->Name, i->Param, i->KeyCode, i->Command, i->HelpCtx});
  }
  return rows;
}

TEST_F(StartupState, MenuBarHoldsTheDocumentedItems) {
  Start();
  const std::string sys = "~\xF0~";
  // Order counts as much as content, since rows are compared index by index; moving an item in the
  // menu means moving its row here.
  const std::vector<ItemRow> expected = {
      {sys, "", "", 0, 0, 7},
      {sys, "~A~bout", "", 0, 1002, 8},
      {sys, "", "", 0, 0, 0},
      {sys, "~P~uzzle", "", 0, 1003, 9},
      {sys, "Ca~l~endar", "", 0, 1004, 10},
      {sys, "Ascii ~t~able", "", 0, 1005, 11},
      {sys, "~C~alculator", "", 0, 1006, 4},
      {"~F~ile", "", "", 0, 0, 13},
      {"~F~ile", "~N~ew", "", 0, 30, 0xFF01},
      {"~F~ile", "~O~pen...", "F3", 0x3D00, 31, 0xFF02},
      {"~F~ile", "~S~ave", "F2", 0x3C00, 32, 0xFF03},
      {"~F~ile", "S~a~ve as...", "", 0, 33, 0xFF04},
      {"~F~ile", "Save a~l~l", "", 0, 34, 0xFF05},
      {"~F~ile", "", "", 0, 0, 0},
      {"~F~ile", "~C~hange dir...", "", 0, 35, 0xFF06},
      {"~F~ile", "~D~OS shell", "", 0, 36, 0xFF07},
      {"~F~ile", "E~x~it", "Alt+X", 0x2D00, 1, 0xFF08},
      {"~E~dit", "", "", 0, 0, 14},
      {"~E~dit", "~U~ndo", "", 0x0800, 23, 0xFF10},
      {"~E~dit", "", "", 0, 0, 0},
      {"~E~dit", "Cu~t~", "Shift+Del", 0x0700, 20, 0xFF11},
      {"~E~dit", "~C~opy", "Ctrl+Ins", 0x0400, 21, 0xFF12},
      {"~E~dit", "~P~aste", "Shift+Ins", 0x0500, 22, 0xFF13},
      {"~E~dit", "C~l~ear", "Ctrl+Del", 0x0600, 24, 0xFF14},
      {"~E~dit", "", "", 0, 0, 0},
      {"~E~dit", "~S~how clipboard", "", 0, 1012, 15},
      {"~S~earch", "", "", 0, 0, 16},
      {"~S~earch", "~F~ind...", "", 0, 82, 17},
      {"~S~earch", "~R~eplace...", "", 0, 83, 18},
      {"~S~earch", "~S~earch again", "", 0, 84, 19},
      {"~W~indow", "", "", 0, 0, 20},
      {"~W~indow", "~T~ile", "", 0, 25, 0xFF20},
      {"~W~indow", "C~a~scade", "", 0, 26, 0xFF21},
      {"~W~indow", "Cl~o~se all", "", 0, 37, 0xFF22},
      {"~W~indow", "", "", 0, 0, 0},
      {"~W~indow", "~S~ize/Move", "Ctrl+F5", 0x6200, 6, 0xFF23},
      {"~W~indow", "~Z~oom", "F5", 0x3F00, 5, 0xFF24},
      {"~W~indow", "~N~ext", "F6", 0x4000, 7, 0xFF25},
      {"~W~indow", "~P~revious", "Shift+F6", 0x5900, 8, 0xFF26},
      {"~W~indow", "~C~lose", "Alt+F3", 0x6A00, 4, 0xFF27},
      {"~O~ptions", "", "", 0, 0, 21},
      {"~O~ptions", "~M~ouse...", "", 0, 1007, 22},
      {"~O~ptions", "~C~olors...", "", 0, 1008, 23},
      {"~O~ptions", "", "", 0, 0, 0},
      {"~O~ptions", "~S~ave desktop", "", 0, 1010, 24},
      {"~O~ptions", "~R~etrieve desktop", "", 0, 1011, 25},
  };
  const std::vector<ItemRow> rows = MenuRows(MenuBar->Menu);
  // Must stop the test on a mismatch, because the loop below uses rows.size() as the bound for
  // both vectors.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].menu + " " + expected[i].label);
    EXPECT_EQ(rows[i].menu, expected[i].menu);
    EXPECT_EQ(rows[i].label, expected[i].label);
    EXPECT_EQ(rows[i].param, expected[i].param);
    EXPECT_EQ(rows[i].key, expected[i].key);
    EXPECT_EQ(rows[i].command, expected[i].command);
    EXPECT_EQ(rows[i].helpCtx, expected[i].helpCtx);
  }
}

TEST_F(StartupState, StatusLineKeysForEveryContext) {
  Start();
  const TStatusDef* def = StatusLine->Defs;
  ASSERT_TRUE(def);
  // One definition with no successor and the range 0 to 0xFFFF covers every help context, which is
  // why the single item list below is enough.
  EXPECT_EQ(def->Min, 0);
  EXPECT_EQ(def->Max, 0xFFFF);
  EXPECT_EQ(def->Next, nullptr);
  struct Key { std::string text; std::uint16_t key, command; };
  // The two rows with empty text bind a key to a command without a label: the screen test below
  // finds only the five labelled ones on row 24. 0x6200 gives command 6, as the Size/Move menu
  // item does.
  const std::vector<Key> expected = {
      {"~Alt-X~ Exit", 0x2D00, 1}, {"~F1~ Help", 0x3B00, 9},   {"~F3~ Open", 0x3D00, 31},
      {"~Alt-F3~ Close", 0x6A00, 4}, {"~F5~ Zoom", 0x3F00, 5}, {"", 0x4400, 3},
      {"", 0x6200, 6}};
  std::size_t n = 0;
  for (const TStatusItem* i = def->Items; i; i = i->Next, ++n) {
    // Stops before expected is read past its end when the line has too many items; the count after
    // the loop catches too few.
    ASSERT_LT(n, expected.size());
    EXPECT_EQ(i->Text, expected[n].text);
    EXPECT_EQ(i->KeyCode, expected[n].key);
    EXPECT_EQ(i->Command, expected[n].command);
  }
  EXPECT_EQ(n, expected.size());
}

TEST_F(StartupState, EmptyDesktopWithEditorCommandsDisabled) {
  Start();
  // Steps and keys are queued in order and take effect once RunApp runs, so this block sees the
  // untouched start screen and the later one sees the open Edit menu.
  Then([] {
    // The titles take 40 cells, the blanks 31 and the clock with its trailing blank 9, filling the
    // 80 columns. The time is the fixture's fixed kClockStart.
    EXPECT_EQ(Row(0), "  \xF0  File  Edit  Search  Window  Options" + std::string(31, ' ') +
                          "09:05:03 ");
    EXPECT_EQ(Row(24).substr(0, 53), " Alt-X Exit  F1 Help  F3 Open  Alt-F3 Close  F5 Zoom ");
    // Nine cells from column 70 hold four blanks and the free byte count, so the comparison holds
    // only while that count has five digits.
    EXPECT_EQ(Row(24).substr(70, 9), "    " + std::to_string(MemoryFreeBytes()));
    for (int y = 1; y < 24; ++y) ASSERT_EQ(Row(y), std::string(80, '\xB0')) << y;
    for (std::uint16_t cmd : {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs,
                              cmCloseAll, cmFind, cmReplace, cmSearchAgain, cmTile, cmCascade,
                              cmClose, cmZoom, cmResize, cmNext, cmPrev})
      EXPECT_FALSE(TView::CommandEnabled(cmd)) << cmd;
    for (std::uint16_t cmd : {cmNew, cmOpen, cmSaveAll, cmChangeDir, cmDosShell, cmQuit,
                              cmShowClipboard, cmAboutBox})
      EXPECT_TRUE(TView::CommandEnabled(cmd)) << cmd;
  });
  Keys({kbAltE});
  Then([] {
    // The Edit menu: Undo (highlighted, as the first item) to Clear in the disabled
    // colours, "Show clipboard" in the normal one.
    const int undo = RowOf("Undo");
    ASSERT_GT(undo, 0);
    const auto at = [](const std::string& label) {
      const int y = RowOf(label);
      // For "Copy" this reads the o. For "Clear" the second letter is the hot one, so expecting
      // 0x78 there also shows that a disabled item's hot letter has no colour of its own.
      return Attr(static_cast<int>(Row(y).find(label)) + 1, y);  // past a hot first letter
    };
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
  // Windows() counts hidden windows too, so a desktop that looks empty still has one.
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_FALSE(ClipboardWindow->State & sfVisible);
  EXPECT_EQ(Clipboard, ClipboardWindow->Editor);
  EXPECT_FALSE(Clipboard->CanUndo());
  EXPECT_EQ(ClipboardWindow->GetTitle(40), "Clipboard");
  const TRect desk = DeskTop->GetExtent();
  EXPECT_EQ(ClipboardWindow->Size, desk.b - desk.a);
}

TEST_F(StartupState, TheObjectHeapIsCappedAt3072Paragraphs) {
  // Given before Start, and the cap still comes out as 3072 paragraphs of 16 bytes, which is
  // 49152.
  MaxHeapSize = 40960;
  Start();
  EXPECT_EQ(MemoryCapBytes(), 3072u * 16);
}

TEST_F(StartupState, EveryModulesStreamTypesAreRegistered) {
  Start();
  const std::uint16_t numbers[] = {50, 51, 69,                          // collections
                                   1, 2, 3, 4, 5, 6, 7,                 // views
                                   40, 41, 42, 43,                      // menus
                                   10, 11, 12, 13, 14, 15, 27, 16, 17, 18, 19, 20,  // dialogs
                                   30, 31,                              // application
                                   10000, 10001,                        // help
                                   70, 71, 72, 73, 74};                 // editors
  for (std::uint16_t n : numbers) EXPECT_NE(FindStreamRec(n), nullptr) << n;
  // A second application in the same process registers nothing twice.
  Start();
  EXPECT_NE(FindStreamRec(74), nullptr);
}

class PaletteMode : public ShellTest, public testing::WithParamInterface<int> {
 protected:
  // The mode has to reach the world's options before Start, so it goes through the base
  // constructor; gtest makes GetParam valid before the fixture is constructed.
  PaletteMode() : ShellTest({.paletteMode = GetParam()}) {}
};

TEST_P(PaletteMode, TheModesPaletteIsUsedAndWrittenInPlace) {
  Start();
  const int mode = GetParam();
  TPalette* p = App().GetPalette();
  // Compares addresses, not contents: the application's palette is the shared table itself, so a
  // write through GetPalette changes ShellPalettes for that mode.
  EXPECT_EQ(p->Data(), ShellPalettes[mode].data());
  EXPECT_EQ(p->Size(), 135);
  Then([mode] {
    // Cell (5, 5) lies on the bare desktop and (3, 0) on the blank after the system menu's title,
    // so neither reads a hot letter.
    EXPECT_EQ(Attr(5, 5), ShellPalettes[mode][1]);            // the desktop
    EXPECT_EQ(Attr(3, 0), ShellPalettes[mode][2]);            // the menu bar
  });
  Then([this] {
    // What the colour dialog does after a change.
    App().GetPalette()->Set(1, 0x4E);
    DoneMemory();
    App().Redraw();
  });
  Then([] { EXPECT_EQ(Attr(5, 5), 0x4E); });
  RunApp();
}

INSTANTIATE_TEST_SUITE_P(AllModes, PaletteMode,
                         testing::Values(apColor, apBlackWhite, apMonochrome));

}  // namespace
