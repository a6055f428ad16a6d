#pragma once
// Every command, help context and history list number the program's menus, status line,
// windows and dialogs use, but for the accessories', which each accessory's descriptor keeps
// (shell/program_windows.h lists them).
// The framework's own commands (cmQuit .. cmSearchAgain) come from the framework header.
#include <cstddef>
#include <cstdint>

#include "accessories/calculator/calc_const.h"
#include "accessories/char_chart/char_chart_const.h"
#include "platform/core/commands.h"

// The program's own commands; above 255, so never disabled.
constexpr std::uint16_t cmAboutBox = 1002;
constexpr std::uint16_t cmMouseOptions = 1007;
constexpr std::uint16_t cmColorOptions = 1008;
constexpr std::uint16_t cmSaveDesktopFile = 1010;
constexpr std::uint16_t cmLoadDesktopFile = 1011;
constexpr std::uint16_t cmShowClipboard = 1012;

// The buffer of the stream a desktop restore reads through.
constexpr std::size_t deskFileBufSize = 1024;

// The accessories' broadcasts (cmKeypadPress, cmCharPicked) come from their own headers.

// History lists: the text to find (find and replace dialogs), the new text, the names in the
// open-file dialog, the names in the save-as and change-directory dialogs.
constexpr std::uint16_t hlFindText = 10;
constexpr std::uint16_t hlReplaceText = 11;
constexpr std::uint16_t hlOpenFileNames = 100;
constexpr std::uint16_t hlSaveAsAndDirNames = 101;

// Help contexts (hcNoContext 0 and hcDragging 1 are the framework's, 3 to 6 and 9 to 11
// the accessories').
constexpr std::uint16_t hcSystemMenu = 7;
constexpr std::uint16_t hcAboutItem = 8;
constexpr std::uint16_t hcFileMenu = 13;
constexpr std::uint16_t hcEditMenu = 14;
constexpr std::uint16_t hcShowClipboardItem = 15;
constexpr std::uint16_t hcSearchMenu = 16;
constexpr std::uint16_t hcFindItem = 17;
constexpr std::uint16_t hcReplaceItem = 18;
constexpr std::uint16_t hcSearchAgainItem = 19;
constexpr std::uint16_t hcWindowMenu = 20;
constexpr std::uint16_t hcOptionsMenu = 21;
constexpr std::uint16_t hcMouseItem = 22;
constexpr std::uint16_t hcColorsItem = 23;
constexpr std::uint16_t hcSaveDesktopItem = 24;
constexpr std::uint16_t hcRetrieveDesktopItem = 25;
constexpr std::uint16_t hcChangeDirDialog = 32;
constexpr std::uint16_t hcMouseDialog = 33;
constexpr std::uint16_t hcColorDialog = 34;
// The editing keys' topic: reached from the contents, which editor windows show.
constexpr std::uint16_t hcEditingKeys = 35;

// The contexts above by the names help sources use.
inline constexpr TNamedContext ShellHelpContexts[] = {
    {"hcSystemMenu", hcSystemMenu},
    {"hcAboutItem", hcAboutItem},
    {"hcFileMenu", hcFileMenu},
    {"hcEditMenu", hcEditMenu},
    {"hcShowClipboardItem", hcShowClipboardItem},
    {"hcSearchMenu", hcSearchMenu},
    {"hcFindItem", hcFindItem},
    {"hcReplaceItem", hcReplaceItem},
    {"hcSearchAgainItem", hcSearchAgainItem},
    {"hcWindowMenu", hcWindowMenu},
    {"hcOptionsMenu", hcOptionsMenu},
    {"hcMouseItem", hcMouseItem},
    {"hcColorsItem", hcColorsItem},
    {"hcSaveDesktopItem", hcSaveDesktopItem},
    {"hcRetrieveDesktopItem", hcRetrieveDesktopItem},
    {"hcChangeDirDialog", hcChangeDirDialog},
    {"hcMouseDialog", hcMouseDialog},
    {"hcColorDialog", hcColorDialog},
    {"hcEditingKeys", hcEditingKeys},
};
