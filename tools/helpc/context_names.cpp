/*
 * Joins the context names of the framework, the accessories and the shell into one table at
 * compile time and looks names up in it.
 */
#include "tools/helpc/context_names.h"

#include <array>
#include <cstddef>

#include "platform/core/commands.h"
#include "platform/menus/menus_const.h"
#include "shell/program_windows.h"
#include "shell/shell_commands.h"

namespace helpc {
namespace {

// An accessory whose window shares its item's context names it once.
constexpr bool SharesItemContext(const TAccessoryType& a) {
  return a.WindowHelp.Number == a.ItemHelp.Number;
}

constexpr std::size_t kNameCount = [] {
  std::size_t n = std::size(FrameworkHelpContexts) + std::size(StdItemHelpContexts) +
                  std::size(ShellHelpContexts);
  // Must count by the same rule as the loops that fill kNames: too small a count would not
  // compile, too large a one would leave empty entries at the end.
  for (const TAccessoryType& a : ProgramAccessories) n += SharesItemContext(a) ? 1 : 2;
  return n;
}();

// Built while compiling, so the tool reads the accessories' names without linking them.
constexpr std::array<NamedContext, kNameCount> kNames = [] {
  std::array<NamedContext, kNameCount> all{};
  std::size_t n = 0;
  for (const NamedContext& c : FrameworkHelpContexts) all[n++] = c;
  for (const TAccessoryType& a : ProgramAccessories) {
    all[n++] = a.ItemHelp;
    if (!SharesItemContext(a)) all[n++] = a.WindowHelp;
  }
  for (const NamedContext& c : ShellHelpContexts) all[n++] = c;
  for (const NamedContext& c : StdItemHelpContexts) all[n++] = c;
  return all;
}();

}  // namespace

std::span<const NamedContext> ContextNames() { return kNames; }

std::optional<std::uint16_t> FindContextName(std::string_view name) {
  // Compares exactly, case included; if a name occurred twice, the earlier entry would win.
  for (const NamedContext& c : kNames)
    if (c.Name == name) return c.Number;
  return std::nullopt;
}

}  // namespace helpc
