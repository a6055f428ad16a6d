#pragma once
// The program's accessories, in the order of the first menu and of stream registration. A new
// kind of accessory window is its own files with one TAccessoryType record, one line here and
// its help topic: the menu item, the command handler, the stream types and the help
// compiler's context names are all built from this table.
#include <array>
#include <cstdint>

#include "accessories/accessory_type.h"
#include "accessories/calculator/calc_dialog.h"
#include "accessories/calendar/calendar.h"
#include "accessories/char_chart/char_chart.h"
#include "accessories/puzzle/puzzle.h"

inline constexpr std::array ProgramAccessories{
    PuzzleAccessory,
    CalendarAccessory,
    CharChartAccessory,
    CalculatorAccessory,
};

// The accessory a command opens, or nullptr.
constexpr const TAccessoryType* AccessoryOf(std::uint16_t command) {
  for (const TAccessoryType& a : ProgramAccessories)
    if (a.Command == command) return &a;
  return nullptr;
}
