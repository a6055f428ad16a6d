#pragma once
// The menus module's documented numbers: stream types, the help contexts of the standard
// items, and the palette of menus and the status line.
#include <array>
#include <cstdint>

#include "platform/core/commands.h"

constexpr std::uint16_t otMenuBar = 40;
constexpr std::uint16_t otMenuBox = 41;
constexpr std::uint16_t otStatusLine = 42;
constexpr std::uint16_t otMenuPopup = 43;

// Standard File items.
constexpr std::uint16_t hcNew = 0xFF01;
constexpr std::uint16_t hcOpen = 0xFF02;
constexpr std::uint16_t hcSave = 0xFF03;
constexpr std::uint16_t hcSaveAs = 0xFF04;
constexpr std::uint16_t hcSaveAll = 0xFF05;
constexpr std::uint16_t hcChangeDir = 0xFF06;
constexpr std::uint16_t hcDosShell = 0xFF07;
constexpr std::uint16_t hcExit = 0xFF08;
// Standard Edit items.
constexpr std::uint16_t hcUndo = 0xFF10;
constexpr std::uint16_t hcCut = 0xFF11;
constexpr std::uint16_t hcCopy = 0xFF12;
constexpr std::uint16_t hcPaste = 0xFF13;
constexpr std::uint16_t hcClear = 0xFF14;
// Standard Window items.
constexpr std::uint16_t hcTile = 0xFF20;
constexpr std::uint16_t hcCascade = 0xFF21;
constexpr std::uint16_t hcCloseAll = 0xFF22;
constexpr std::uint16_t hcResize = 0xFF23;
constexpr std::uint16_t hcZoom = 0xFF24;
constexpr std::uint16_t hcNext = 0xFF25;
constexpr std::uint16_t hcPrev = 0xFF26;
constexpr std::uint16_t hcClose = 0xFF27;

// The standard items' contexts by the names help sources use.
// clang-format off
inline constexpr TNamedContext StdItemHelpContexts[] = {
    {"hcNew", hcNew},
    {"hcOpen", hcOpen},
    {"hcSave", hcSave},
    {"hcSaveAs", hcSaveAs},
    {"hcSaveAll", hcSaveAll},
    {"hcChangeDir", hcChangeDir},
    {"hcDosShell", hcDosShell},
    {"hcExit", hcExit},
    {"hcUndo", hcUndo},
    {"hcCut", hcCut},
    {"hcCopy", hcCopy},
    {"hcPaste", hcPaste},
    {"hcClear", hcClear},
    {"hcTile", hcTile},
    {"hcCascade", hcCascade},
    {"hcCloseAll", hcCloseAll},
    {"hcResize", hcResize},
    {"hcZoom", hcZoom},
    {"hcNext", hcNext},
    {"hcPrev", hcPrev},
    {"hcClose", hcClose},
};
// clang-format on

// Longest label and key text of an item.
constexpr int maxMenuTextLength = 31;

// Normal, disabled, shortcut, selected, selected disabled, shortcut selected.
constexpr std::array<std::uint8_t, 6> CMenuView = {2, 3, 4, 5, 6, 7};
constexpr std::array<std::uint8_t, 6> CStatusLine = {2, 3, 4, 5, 6, 7};
