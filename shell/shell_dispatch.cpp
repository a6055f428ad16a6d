// The program's own commands: what reaches the application after the framework and every
// view had their turn.
#include "shell/edit_windows.h"
#include "shell/program_windows.h"
#include "shell/shell_app.h"
#include "shell/shell_commands.h"

// The base class goes first. A command it has handled and cleared is no longer an evCommand, so
// the switch sees just what is left over.
void TShellApp::HandleEvent(TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmOpen: ChooseFileToOpen(defaultFileWildCard); break;
    case cmNew: NewEditWindow(); break;
    case cmShowClipboard: ShowClipboardWindow(); break;
    case cmChangeDir: ChangeDirectory(); break;
    case cmSaveDesktopFile: WriteDesktopFile(); break;
    case cmLoadDesktopFile: ReadDesktopFile(); break;
    case cmAboutBox: ShowAboutBox(); break;
    case cmColorOptions: EditColors(); break;
    case cmMouseOptions: EditMouseOptions(); break;
    default:
      if (const TAccessoryType* accessory = AccessoryOf(event.message.command)) {
        OpenAccessory(*accessory);
        break;
      }
      // Neither a case above nor an accessory's command: returning here skips ClearEvent, so the
      // event stays as it came.
      return;
  }
  ClearEvent(event);
}

// The descriptor supplies both the window and its help context, which is set before the window
// joins the desktop.
void TShellApp::OpenAccessory(const TAccessoryType& type) {
  TWindow* window = type.Make();
  window->HelpCtx = type.WindowHelp.Number;
  InsertWindow(window);
}
