#pragma once
// The application module's documented numbers: stream types and standard palettes.
#include <array>
#include <cstdint>

constexpr std::uint16_t otBackground = 30;
constexpr std::uint16_t otDesktop = 31;

// The desktop's fill character (code page 437 light shade).
constexpr std::uint8_t defaultBackgroundPattern = 0xB0;

constexpr std::array<std::uint8_t, 1> CBackground = {1};

// The number of entries of each application palette.
constexpr int appPaletteSize = 127;
