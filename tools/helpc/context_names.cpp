/*
 * Ties the spelling of each context constant to its value, so that a help source can write the
 * name in a topic header. The table is built at compile time and does not change; one function
 * hands out a view of it and the other searches it. Names must match exactly, including upper and
 * lower case.
 */
#include "tools/helpc/context_names.h"

#include <array>

#include "platform/core/commands.h"
#include "platform/menus/menus_const.h"
#include "shell/shell_commands.h"

namespace helpc {
namespace {

// The array's length follows from its entries, so a new name needs one new line here. Spelling out
// NamedContext in each entry is what lets the element type be deduced. A value that does not fit
// 16 bits fails to compile, since braces forbid narrowing.
constexpr std::array kNames{
    NamedContext{"hcNoContext", hcNoContext},
    NamedContext{"hcDragging", hcDragging},
    NamedContext{"hcPuzzleWindow", hcPuzzleWindow},
    NamedContext{"hcCalculator", hcCalculator},
    NamedContext{"hcCalendarWindow", hcCalendarWindow},
    NamedContext{"hcCharChartWindow", hcCharChartWindow},
    NamedContext{"hcSystemMenu", hcSystemMenu},
    NamedContext{"hcAboutItem", hcAboutItem},
    NamedContext{"hcPuzzleItem", hcPuzzleItem},
    NamedContext{"hcCalendarItem", hcCalendarItem},
    NamedContext{"hcCharChartItem", hcCharChartItem},
    NamedContext{"hcFileMenu", hcFileMenu},
    NamedContext{"hcEditMenu", hcEditMenu},
    NamedContext{"hcShowClipboardItem", hcShowClipboardItem},
    NamedContext{"hcSearchMenu", hcSearchMenu},
    NamedContext{"hcFindItem", hcFindItem},
    NamedContext{"hcReplaceItem", hcReplaceItem},
    NamedContext{"hcSearchAgainItem", hcSearchAgainItem},
    NamedContext{"hcWindowMenu", hcWindowMenu},
    NamedContext{"hcOptionsMenu", hcOptionsMenu},
    NamedContext{"hcMouseItem", hcMouseItem},
    NamedContext{"hcColorsItem", hcColorsItem},
    NamedContext{"hcSaveDesktopItem", hcSaveDesktopItem},
    NamedContext{"hcRetrieveDesktopItem", hcRetrieveDesktopItem},
    NamedContext{"hcChangeDirDialog", hcChangeDirDialog},
    NamedContext{"hcMouseDialog", hcMouseDialog},
    NamedContext{"hcColorDialog", hcColorDialog},
    NamedContext{"hcNew", hcNew},
    NamedContext{"hcOpen", hcOpen},
    NamedContext{"hcSave", hcSave},
    NamedContext{"hcSaveAs", hcSaveAs},
    NamedContext{"hcSaveAll", hcSaveAll},
    NamedContext{"hcChangeDir", hcChangeDir},
    NamedContext{"hcDosShell", hcDosShell},
    NamedContext{"hcExit", hcExit},
    NamedContext{"hcUndo", hcUndo},
    NamedContext{"hcCut", hcCut},
    NamedContext{"hcCopy", hcCopy},
    NamedContext{"hcPaste", hcPaste},
    NamedContext{"hcClear", hcClear},
    NamedContext{"hcTile", hcTile},
    NamedContext{"hcCascade", hcCascade},
    NamedContext{"hcCloseAll", hcCloseAll},
    NamedContext{"hcResize", hcResize},
    NamedContext{"hcZoom", hcZoom},
    NamedContext{"hcNext", hcNext},
    NamedContext{"hcPrev", hcPrev},
    NamedContext{"hcClose", hcClose},
};

}  // namespace

// The view stays valid for the whole run, as the table has static storage and its names point at
// string literals.
std::span<const NamedContext> ContextNames() { return kNames; }

std::optional<std::uint16_t> FindContextName(std::string_view name) {
  // A plain search from the top; if a name were listed twice, the earlier entry would win. An
  // empty result means the name is unknown, which keeps 0 usable as a context number.
  for (const NamedContext& c : kNames)
    if (c.Name == name) return c.Number;
  return std::nullopt;
}

}  // namespace helpc
