// The menu bar and the status line of the program: every item, key and help context.
#include "platform/core/keys.h"
#include "platform/menus/menu.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"
#include "shell/program_windows.h"
#include "shell/shell_app.h"
#include "shell/shell_commands.h"

namespace {

// Character 240 between two tildes: the title of the first menu, opened with Alt+Space.
constexpr const char* kSystemMenuTitle = "~\xF0~";

TMenu* SystemMenu() {
  TMenuItem* accessories = nullptr;
  // NewItem takes the item that follows it, so the chain is built from its end. For accessories A,
  // B, C the loop makes C, then B before C, then A before B, and the menu lists them in table
  // order.
  for (auto a = ProgramAccessories.rbegin(); a != ProgramAccessories.rend(); ++a)
    accessories = NewItem(a->MenuText, "", kbNoKey, a->Command, a->ItemHelp.Number, accessories);
  // The finished chain hangs behind a separator line, after About.
  return NewMenu(NewItem("~A~bout", "", kbNoKey, cmAboutBox, hcAboutItem, NewLine(accessories)));
}

// The argument of StdEditMenuItems is the chain that comes after the standard items, so the
// clipboard item ends the menu below a separator.
TMenu* EditMenu() {
  return NewMenu(StdEditMenuItems(NewLine(
      NewItem("~S~how clipboard", "", kbNoKey, cmShowClipboard, hcShowClipboardItem, nullptr))));
}

// These three are the framework's commands, without a case in TShellApp::HandleEvent. The editor
// enables and disables them, so whether they can be chosen depends on it.
TMenu* SearchMenu() {
  return NewMenu(NewItem(
      "~F~ind...", "", kbNoKey, cmFind, hcFindItem,
      NewItem("~R~eplace...", "", kbNoKey, cmReplace, hcReplaceItem,
              NewItem("~S~earch again", "", kbNoKey, cmSearchAgain, hcSearchAgainItem, nullptr))));
}

// Each of these commands has its own case in TShellApp::HandleEvent. The items carry no shortcut
// key.
TMenu* OptionsMenu() {
  return NewMenu(NewItem(
      "~M~ouse...", "", kbNoKey, cmMouseOptions, hcMouseItem,
      NewItem("~C~olors...", "", kbNoKey, cmColorOptions, hcColorsItem,
              NewLine(NewItem("~S~ave desktop", "", kbNoKey, cmSaveDesktopFile, hcSaveDesktopItem,
                              NewItem("~R~etrieve desktop", "", kbNoKey, cmLoadDesktopFile,
                                      hcRetrieveDesktopItem, nullptr))))));
}

}  // namespace

void TShellApp::InitMenuBar() {
  TRect r = GetExtent();
  // Keeps just the top row: an extent of 80 x 25 gives rows 0 to 1, the lower bound being
  // exclusive.
  r.b.y = r.a.y + 1;
  // Each submenu takes the next one as its last argument, so nesting inward runs left to right
  // along the bar, and the innermost nullptr ends it.
  MenuBar = new TMenuBar(
      r, NewMenu(NewSubMenu(
             kSystemMenuTitle, hcSystemMenu, SystemMenu(),
             NewSubMenu("~F~ile", hcFileMenu, NewMenu(StdFileMenuItems(nullptr)),
                        NewSubMenu("~E~dit", hcEditMenu, EditMenu(),
                                   NewSubMenu("~S~earch", hcSearchMenu, SearchMenu(),
                                              NewSubMenu("~W~indow", hcWindowMenu,
                                                         NewMenu(StdWindowMenuItems(nullptr)),
                                                         NewSubMenu("~O~ptions", hcOptionsMenu,
                                                                    OptionsMenu(), nullptr))))))));
}

void TShellApp::InitStatusLine() {
  TRect r = GetExtent();
  // The bottom row, rows 24 to 25 of an extent 25 high.
  r.a.y = r.b.y - 1;
  // One definition covers help contexts 0 to 0xFFFF, so the same keys hold whatever view has the
  // focus. The entries with an empty text show nothing, yet F10 and Ctrl+F5 still send their
  // commands.
  StatusLine = new TStatusLine(
      r, NewStatusDef(
             0, 0xFFFF,
             NewStatusKey(
                 "~Alt-X~ Exit", kbAltX, cmQuit,
                 NewStatusKey(
                     "~F1~ Help", kbF1, cmHelp,
                     NewStatusKey(
                         "~F3~ Open", kbF3, cmOpen,
                         NewStatusKey("~Alt-F3~ Close", kbAltF3, cmClose,
                                      NewStatusKey("~F5~ Zoom", kbF5, cmZoom,
                                                   NewStatusKey("", kbF10, cmMenu,
                                                                NewStatusKey("", kbCtrlF5, cmResize,
                                                                             nullptr))))))),
             nullptr));
}
