#pragma once
// Everything the program needs to know of one kind of accessory window, so that the menu
// item, the command handler, the stream registration and the help compiler's context names
// all come from one record kept beside the accessory. Each accessory's header gives one
// constant TAccessoryType; the program lists them once (shell/program_windows.h).
#include <cstdint>
#include <string_view>

#include "platform/core/commands.h"
#include "platform/objects/registry.h"

class TWindow;

struct TAccessoryType {
  std::uint16_t Command;        // what the menu item sends; a new window each time
  std::string_view MenuText;    // the item's label in the first menu
  TNamedContext ItemHelp;       // the menu item's help context
  TNamedContext WindowHelp;     // the open window's (may be the item's)
  const TStreamRecList* Types;  // its stored types, in registration order
  TWindow* (*Make)();           // a new window in its first state, owned by the caller
};
