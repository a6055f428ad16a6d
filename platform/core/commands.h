#pragma once
// The framework's own command numbers. Commands 0..255 can be disabled; the program's own
// commands live in the program's header.
#include <cstdint>
#include <string_view>

// A TMessageEventRec also starts with command 0, so a message whose command was never set reads as
// cmValid.
constexpr std::uint16_t cmValid = 0;
constexpr std::uint16_t cmQuit = 1;
constexpr std::uint16_t cmError = 2;
constexpr std::uint16_t cmMenu = 3;
constexpr std::uint16_t cmClose = 4;
constexpr std::uint16_t cmZoom = 5;
constexpr std::uint16_t cmResize = 6;
constexpr std::uint16_t cmNext = 7;
constexpr std::uint16_t cmPrev = 8;
constexpr std::uint16_t cmHelp = 9;
constexpr std::uint16_t cmOK = 10;
constexpr std::uint16_t cmCancel = 11;
constexpr std::uint16_t cmYes = 12;
constexpr std::uint16_t cmNo = 13;
constexpr std::uint16_t cmDefault = 14;

// Standard application commands.
constexpr std::uint16_t cmCut = 20;
constexpr std::uint16_t cmCopy = 21;
constexpr std::uint16_t cmPaste = 22;
constexpr std::uint16_t cmUndo = 23;
constexpr std::uint16_t cmClear = 24;
constexpr std::uint16_t cmTile = 25;
constexpr std::uint16_t cmCascade = 26;
constexpr std::uint16_t cmNew = 30;
constexpr std::uint16_t cmOpen = 31;
constexpr std::uint16_t cmSave = 32;
constexpr std::uint16_t cmSaveAs = 33;
constexpr std::uint16_t cmSaveAll = 34;
constexpr std::uint16_t cmChangeDir = 35;
constexpr std::uint16_t cmDosShell = 36;
constexpr std::uint16_t cmCloseAll = 37;

// Broadcasts and validity questions.
constexpr std::uint16_t cmReceivedFocus = 50;
// The number alone does not mark a broadcast; the receiver tells it from a command by event.what.
constexpr std::uint16_t cmReleasedFocus = 51;
constexpr std::uint16_t cmCommandSetChanged = 52;
constexpr std::uint16_t cmScrollBarChanged = 53;
constexpr std::uint16_t cmScrollBarClicked = 54;
constexpr std::uint16_t cmSelectWindowNum = 55;
constexpr std::uint16_t cmListItemSelected = 56;
// The colour dialog's broadcasts take 71 to 75, between this group and the editor commands.
constexpr std::uint16_t cmRecordHistory = 60;

// Editor commands.
constexpr std::uint16_t cmFind = 82;
constexpr std::uint16_t cmReplace = 83;
constexpr std::uint16_t cmSearchAgain = 84;

// Help contexts the framework itself sets.
constexpr std::uint16_t hcNoContext = 0;
// Help contexts are numbered apart from commands, so this may equal cmQuit.
constexpr std::uint16_t hcDragging = 1;

// A help context with the name a help source gives it, kept beside the number so the help
// compiler reads its names from the same place the program takes the numbers from.
struct TNamedContext {
  std::string_view Name;
  std::uint16_t Number;
};

inline constexpr TNamedContext FrameworkHelpContexts[] = {
    {"hcNoContext", hcNoContext},
    {"hcDragging", hcDragging},
};
