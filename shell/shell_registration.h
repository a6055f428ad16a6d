#pragma once
// Registers the stream types of every module the program stores: the framework's
// collections, views, menus, dialogs and application, the help module, then the editors.
// The registry is the process's, so the first call registers and later ones do nothing.
void RegisterShellTypes();
