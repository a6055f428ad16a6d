#include "shell/register_all.h"

#include "accessories/calendar.h"
#include "accessories/char_chart.h"
#include "accessories/puzzle.h"
#include "accessories/register_calc.h"
#include "help/help_types.h"
#include "platform/app/register_app.h"
#include "platform/dialogs/register_dialogs.h"
#include "platform/editors/register_editors.h"
#include "platform/menus/register_menus.h"
#include "platform/objects/register_objects.h"
#include "platform/views/register_views.h"

std::span<const TStreamRecList> ProgramTypeLists() {
  // The lists are spans over constant arrays in other files; they are constant-initialised,
  // so copying them here on first use is safe at any point of start-up.
  static const TStreamRecList lists[] = {
      CollectionTypes,
      ViewTypes,
      MenuTypes,
      DialogTypes,
      AppTypes,
      HelpTypes,
      // The accessories, in this order: puzzle, calendar, character chart, calculator.
      TileTypes,
      MonthTypes,
      CharChartTypes,
      CalcTypes,
      EditorTypes,
  };
  return lists;
}

void RegisterAll() {
  for (TStreamRecList list : ProgramTypeLists()) RegisterTypes(list);
}
