#pragma once
// The colour dialog module's numbers: its broadcasts, selector kinds, sizes and palettes.
#include <array>
#include <cstdint>

// Broadcasts between the dialog's views. infoLong carries a colour (0-15) or an attribute.
constexpr std::uint16_t cmColorForegroundChanged = 71;
constexpr std::uint16_t cmColorBackgroundChanged = 72;
constexpr std::uint16_t cmColorSet = 73;       // infoLong: the attribute being edited
constexpr std::uint16_t cmNewColorItem = 74;   // infoPtr: the TColorGroup now focused
constexpr std::uint16_t cmNewColorIndex = 75;  // infoLong: the palette entry now focused

// TColorSelector kinds.
enum class TColorSel { csBackground, csForeground };
constexpr TColorSel csBackground = TColorSel::csBackground;
constexpr TColorSel csForeground = TColorSel::csForeground;

// The palette being edited: a length byte and up to this many attributes.
constexpr int colorPaletteEntries = 135;
constexpr std::size_t colorDialogDataSize = colorPaletteEntries + 1;

// The window and dialog item builders' palette numbers.
constexpr int cpBluePalette = 0;
constexpr int cpCyanPalette = 1;
constexpr int cpGrayPalette = 2;

// The monochrome attributes offered: Normal, Highlight, Underline, Inverse.
constexpr std::array<std::uint8_t, 4> monoColors = {0x07, 0x0F, 0x01, 0x70};

// The selector's mark on the chosen colour (code page 437 inverse bullet).
constexpr std::uint8_t colorSelectorMark = 0x08;
// The block a selector cell is drawn with.
constexpr std::uint8_t colorSelectorBlock = 0xDB;

// Palettes: indices into the dialog's palette. The selectors and the sample draw their
// colours as they are; only where they show none (beside the grid, a sample with no entry)
// do they take the dialog's background.
constexpr std::array<std::uint8_t, 1> CColorSelector = {2};
constexpr std::array<std::uint8_t, 1> CColorDisplay = {2};
