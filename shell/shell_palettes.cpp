#include "shell/shell_palettes.h"

#include <algorithm>

#include "platform/app/app_const.h"
#include "platform/app/app_palettes.h"
#include "platform/core/globals.h"
#include "platform/core/view_flags.h"

namespace {

static_assert(appPaletteSize + 8 == ShellPaletteSize);

// Entries 128..135, the help window's: frame passive, frame active, frame icons, scroll bar
// page, scroll bar icons, normal text, cross-reference, selected cross-reference. Entries
// 1..127 are the framework's standard ones.
constexpr std::uint8_t kHelpColors[3][8] = {
    {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E},  // colour
    {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70},  // black-and-white
    {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70},  // monochrome
};

TShellPalette Make(int mode) {
  TShellPalette p{};
  p[0] = ShellPaletteSize;
  const std::uint8_t* standard = StandardAppPaletteEntries(mode);
  std::copy(standard, standard + appPaletteSize, p.begin() + 1);
  std::copy(std::begin(kHelpColors[mode]), std::end(kHelpColors[mode]),
            p.begin() + 1 + appPaletteSize);
  return p;
}

}  // namespace

const std::array<TShellPalette, 3>& DefaultShellPalettes() {
  static const std::array<TShellPalette, 3> defaults = {Make(apColor), Make(apBlackWhite),
                                                        Make(apMonochrome)};
  return defaults;
}

using TShellPaletteSet = std::array<TShellPalette, 3>;  // a macro argument holds no comma
PLATFORM_GLOBAL(TShellPaletteSet, ShellPalettes, DefaultShellPalettes());
