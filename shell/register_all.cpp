#include "shell/register_all.h"

#include <vector>

#include "help/help_types.h"
#include "platform/app/register_app.h"
#include "platform/dialogs/register_dialogs.h"
#include "platform/editors/register_editors.h"
#include "platform/menus/register_menus.h"
#include "platform/objects/register_objects.h"
#include "platform/views/register_views.h"
#include "shell/program_windows.h"

std::span<const TStreamRecList> ProgramTypeLists() {
  // The lists are spans over constant arrays in other files; they are constant-initialised,
  // so copying them here on first use is safe at any point of start-up.
  static const std::vector<TStreamRecList> lists = [] {
    std::vector<TStreamRecList> all{
        CollectionTypes, ViewTypes, MenuTypes, DialogTypes, AppTypes, HelpTypes,
    };
    for (const TAccessoryType& a : ProgramAccessories) all.push_back(*a.Types);
    all.push_back(EditorTypes);
    return all;
  }();
  return lists;
}

void RegisterAll() {
  for (TStreamRecList list : ProgramTypeLists()) RegisterTypes(list);
}
