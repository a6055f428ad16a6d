#pragma once
// The names a help source may use for context numbers: those of the program's windows,
// menus and dialogs, and those of the framework's standard menu items.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/commands.h"

namespace helpc {

using NamedContext = TNamedContext;

// Every known name: the framework's, the accessories' and the rest of the program's.
std::span<const NamedContext> ContextNames();
std::optional<std::uint16_t> FindContextName(std::string_view name);

}  // namespace helpc
