/*
 * Sets up the application object, connects it to the globals that the editor module and the
 * emergency exit work through, and disconnects those links when it ends. Between events the idle
 * step drives the two indicators and the state of the tiling commands. The palette is handed out
 * as a pointer to static storage, so changes to it outlast the call that made them.
 */
#include "shell/shell_app.h"

#include "platform/app/memory.h"
#include "platform/dialogs/message_box.h"
#include "platform/drivers/drivers.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"
#include "runtime/params.h"
#include "runtime/paths.h"
#include "shell/command_line.h"
#include "shell/edit_windows.h"
#include "shell/emergency_exit.h"
#include "shell/register_all.h"
#include "shell/shell_editor_dialog.h"
#include "shell/shell_palettes.h"
#include "shell/shell_texts.h"

namespace {

// Commands that need an editor (or, for Close all, that nothing carries out).
const TCommandSet kDisabledAtStart{cmCut,    cmCopy,     cmPaste, cmUndo,    cmClear,      cmSave,
                                   cmSaveAs, cmCloseAll, cmFind,  cmReplace, cmSearchAgain};

const TCommandSet kTileCommands{cmTile, cmCascade};

// The palettes seen through TPalette, over ShellPalettes' own bytes.
TPalette& ShellPaletteView(int mode) {
  // The order must match the values of apColor, apBlackWhite and apMonochrome, since the mode is
  // used as the index below.
  static TPalette views[] = {
      TPalette(ShellPalettes[apColor].data(), ShellPaletteSize),
      TPalette(ShellPalettes[apBlackWhite].data(), ShellPaletteSize),
      TPalette(ShellPalettes[apMonochrome].data(), ShellPaletteSize),
  };
  // Any other mode falls back to colour, which keeps the index inside the array.
  return views[mode == apBlackWhite || mode == apMonochrome ? mode : apColor];
}

bool IsVisibleTileable(TView* p) { return (p->State & sfVisible) && (p->Options & ofTileable); }

// The clipboard is an ordinary untitled editor, hidden and without undo. The missing undo is also
// how IsStoredClipboard tells its window from other untitled ones when a desktop is restored.
void MakeClipboardWindow() {
  ClipboardWindow = OpenEditWindow({}, false);
  if (!ClipboardWindow) return;
  Clipboard = ClipboardWindow->Editor;
  if (Clipboard) Clipboard->SetCanUndo(false);
}

}  // namespace

shell_detail::THeapLimit::THeapLimit() { MaxHeapSize = shellMaxHeapSize; }

// The editor dialog hook is in place before the first editor window is made, and the emergency
// save before the files are opened, because a wildcard runs its dialog inside this constructor.
TShellApp::TShellApp() {
  InitViews();
  RegisterAll();
  InsertIndicators();
  DisableCommands(kDisabledAtStart);
  EditorDialog = ShellEditorDialog;
  MakeClipboardWindow();
  SetEmergencySave(SaveUnsavedTextsAside);
  OpenCommandLine();
}

TShellApp::~TShellApp() {
  // The desktop and everything on it go with the framework's destructor; the links into
  // it must not outlive them.
  ClipboardWindow = nullptr;
  EditorDialog = DefEditorDialog;
  SetEmergencySave({});
}

void TShellApp::InsertIndicators() {
  TimeIndicator = new TTimeIndicator(TimeIndicatorBounds(GetExtent()));
  Insert(TimeIndicator);
  MemoryIndicator = new TMemoryIndicator(MemoryIndicatorBounds(GetExtent()));
  Insert(MemoryIndicator);
}

void TShellApp::OpenCommandLine() {
  for (const std::string& file : ReadCommandLine(ProgramParams()).files) {
    // The current directory is asked for again for each file, so a change made while an earlier
    // file dialog ran counts for the later names.
    const TParamAction action = InterpretParameter(file, runtime::CurrentDir());
    if (action.kind == TParamAction::TKind::chooseFile)
      ChooseFileToOpen(action.name);
    else
      OpenEditWindow(action.name, true);
  }
}

TPalette* TShellApp::GetPalette() const { return &ShellPaletteView(AppPalette); }

void TShellApp::Idle() {
  TApplication::Idle();
  if (TimeIndicator) TimeIndicator->Tick();
  if (MemoryIndicator) MemoryIndicator->Tick();
  // One visible tileable window is enough to enable both commands; the hidden clipboard window
  // does not count.
  const bool canTile = DeskTop && DeskTop->FirstThat(IsVisibleTileable) != nullptr;
  SetCmdState(kTileCommands, canTile);
}

void TShellApp::OutOfMemory() { MessageBox(txtOutOfMemory, shellErrorBox); }
