/*
 * Holds the dialog hook, option flags and search texts that the editors share, and turns a screen
 * cell into a pointer-sized value and back, so that a replace prompt needs no storage for its
 * argument.
 */
#include "platform/editors/editor_dialog.h"

#include <cstdint>

#include "platform/core/commands.h"
#include "platform/core/globals.h"

std::uint16_t DefEditorDialog(int, void*) { return cmCancel; }

PLATFORM_GLOBAL(TEditorDialog, EditorDialog, DefEditorDialog);
PLATFORM_GLOBAL(std::uint16_t, EditorFlags, efDefaultFlags);
PLATFORM_GLOBAL(std::string, FindStr, {});
PLATFORM_GLOBAL(std::string, ReplaceStr, {});

TPoint ReplacePromptPoint(const void* info) {
  auto packed = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(info));
  return {static_cast<std::int16_t>(packed & 0xFFFF), static_cast<std::int16_t>(packed >> 16)};
}

void* PackReplacePromptPoint(TPoint where) {
  // Without the 16-bit cast a negative x would spread its sign over the row; x 5, y 3 gives
  // 0x00030005.
  std::uint32_t packed = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(where.y)) << 16) |
                         static_cast<std::uint16_t>(where.x);
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(packed));
}
