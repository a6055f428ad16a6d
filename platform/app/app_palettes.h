#pragma once
// The framework's standard application palettes (entries 1..127), one per palette mode.
// TProgram::GetPalette gives these unless the program has its own.
#include "platform/app/app_const.h"
#include "platform/core/palette.h"
#include "platform/core/view_flags.h"

// The palette of mode apColor, apBlackWhite or apMonochrome (any other mode: colour). It
// can be written through.
TPalette& StandardAppPalette(int mode);
// The initial values of those appPaletteSize entries, for programs that extend the
// standard palettes with entries of their own.
const std::uint8_t* StandardAppPaletteEntries(int mode);
