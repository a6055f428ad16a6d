#pragma once
// The application palettes: colour, black-and-white and monochrome, 135 entries each, as
// length-prefixed strings. The table is written while the program runs (the colour dialog
// and a desktop restore change the palette in use in place).
#include <array>
#include <cstdint>

constexpr int ShellPaletteSize = 135;
using TShellPalette = std::array<std::uint8_t, 1 + ShellPaletteSize>;  // length byte first

// Indexed by the palette mode: apColor, apBlackWhite, apMonochrome.
extern std::array<TShellPalette, 3> ShellPalettes;
// The initial values, for tests and for a fresh start.
const std::array<TShellPalette, 3>& DefaultShellPalettes();
