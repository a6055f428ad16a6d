#pragma once
// The colour groups the program's colour dialog offers.
#include "platform/colorsel/color_items.h"

// Desktop, Menus, Dialogs/Calc, Editor/Puzzle, Ascii table and Calendar, each with its items
// and palette entries; the help window's entries have no group. The caller owns the chain.
TColorGroup* ShellColorGroups();
