// The program's own commands: what reaches the application after the framework and every
// view had their turn.
#include "accessories/calc_dialog.h"
#include "accessories/calendar.h"
#include "accessories/char_chart.h"
#include "accessories/puzzle.h"
#include "shell/edit_windows.h"
#include "shell/shell_app.h"
#include "shell/shell_commands.h"

// The framework goes first and clears the events it handles, so only a command nobody has taken
// reaches the switch. A case that acts leaves by break and gets its event cleared at the end.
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
    case cmOpenPuzzle: OpenAccessory(new TTileWindow, hcPuzzleWindow); break;
    case cmOpenCalendar: OpenAccessory(new TMonthWindow, hcCalendarWindow); break;
    case cmOpenCharChart: OpenAccessory(new TCharChartWindow, hcCharChartWindow); break;
    case cmOpenCalculator: OpenAccessory(new TCalcDialog, hcCalculator); break;
    case cmAboutBox: ShowAboutBox(); break;
    case cmColorOptions: EditColors(); break;
    case cmMouseOptions: EditMouseOptions(); break;
    // Returning here skips ClearEvent, so an unknown command stays intact for the caller.
    default: return;
  }
  ClearEvent(event);
}

// The help context is set before insertion, so the window already has it when it becomes the
// current one. InsertWindow takes over the new window.
void TShellApp::OpenAccessory(TWindow* window, std::uint16_t helpCtx) {
  window->HelpCtx = helpCtx;
  InsertWindow(window);
}
