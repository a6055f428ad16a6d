#pragma once
// Editor windows on the desktop and the file and directory dialogs that lead to them.
#include <cstddef>
#include <string>
#include <string_view>

class TEditWindow;

// The name the open-file dialog starts with, and the wildcard of the File menu's Open.
constexpr std::string_view defaultFileWildCard = "PUBLIC";

// The editor window holding the clipboard text, hidden until shown; nullptr when it could
// not be made. Owned by the desktop.
extern TEditWindow* ClipboardWindow;

// A desktop-sized editor window on fileName (empty: untitled), validated and inserted in
// front; hidden unless visible. nullptr when it could not be made (the reason has been
// shown). The name is not cut: a full path longer than the editor keeps is reported as
// unreadable, never opened as the file its first characters would name.
TEditWindow* OpenEditWindow(std::string_view fileName, bool visible);
// An "Untitled" window with an empty text.
void NewEditWindow();
// The open-file dialog listing wildCard (whole), its name field starting
// with "PUBLIC"; the file chosen opens in a visible editor window.
void ChooseFileToOpen(std::string_view wildCard);
// The change-directory dialog with its Help button, history list 101, help context 32.
void ChangeDirectory();
// Brings the clipboard's window to the front and shows it; nothing without one.
void ShowClipboardWindow();
