#pragma once
// The program's stream types, registered in the order of the desktop file's table: the
// framework's collections, views, menus, dialogs and application, the help module, the
// accessories, then the editors.
//
// A framework or program module joins by exporting one constant TStreamRecList of its
// records from its own register header (as HelpTypes in help/help_types.h) and adding that
// list at its place in ProgramTypeLists() in register_all.cpp; an accessory's list comes
// from its record in shell/program_windows.h. Nothing else registers program types.
#include "platform/objects/registry.h"

// Every module's list, in registration order.
std::span<const TStreamRecList> ProgramTypeLists();

// Registers every list of ProgramTypeLists(). Registering again (a second application in
// one process, a test) does nothing: each record is registered once.
void RegisterAll();
