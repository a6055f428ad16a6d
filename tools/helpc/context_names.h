#pragma once
// The names a help source may use for context numbers: those of the program's windows,
// menus and dialogs, and those of the framework's standard menu items.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace helpc {

struct NamedContext {
  std::string_view Name;
  std::uint16_t Number;
};

// Every known name, in the order of the program's help context table.
std::span<const NamedContext> ContextNames();
std::optional<std::uint16_t> FindContextName(std::string_view name);

}  // namespace helpc
