// Restoring the desktop from DRAVLEX.DSK.
//
// The file comes from the disk and may be damaged or made by hand: every count and length
// in it is checked against what the stream still holds before anything is made, and any
// fault ends the reading with "Error reading desktop file". Whatever was read whole up to
// there stays on the desktop; nothing is left half-made.
#include <algorithm>
#include <array>
#include <string>

#include "platform/app/memory.h"
#include "platform/colorsel/color_indexes.h"
#include "platform/dialogs/history_list.h"
#include "platform/dialogs/message_box.h"
#include "platform/editors/edit_window.h"
#include "platform/objects/buf_stream.h"
#include "shell/edit_windows.h"
#include "shell/shell_app.h"
#include "shell/shell_commands.h"
#include "shell/shell_editor_dialog.h"
#include "shell/shell_palettes.h"
#include "shell/shell_texts.h"

namespace {

// The clipboard's window is stored with the others. Its editor is the only one without a
// file that keeps no undo history.
bool IsStoredClipboard(const TWindow* window) {
  const auto* w = dynamic_cast<const TEditWindow*>(window);
  return w && w->Editor && w->Editor->FileName.empty() && !w->Editor->CanUndo();
}

// The running clipboard takes over what the stored one had: the text and selection (so a
// paste after the restore inserts what was copied before the save), its modified mark,
// the place, and being shown or hidden; it goes behind the windows restored so far, as a
// new window would.
void TakeIntoClipboard(const TEditWindow* stored) {
  if (!Clipboard || !ClipboardWindow) return;
  const TTextModel& t = stored->Editor->Text();
  if (Clipboard->SetText(t.Copy(0, t.Length()))) {
    Clipboard->SetSelect(t.SelStart(), t.SelEnd(), false);
    if (t.Modified()) Clipboard->MarkModified();
  }
  ClipboardWindow->Locate(stored->GetBounds());
  ClipboardWindow->PutInFrontOf(DeskTop->Last);
  if (stored->State & sfVisible) ClipboardWindow->Show();
}

}  // namespace

void TShellApp::ReadDesktopFile() {
  TBufStream s{std::string(deskFileName), stOpenRead, deskFileBufSize};
  if (LowMemory()) {
    OutOfMemory();
    return;
  }
  if (!s.Ok()) {
    MessageBox(txtDeskFileOpenError, shellErrorBox);
    return;
  }
  ReadDesktop(s);
}

void TShellApp::ReadDesktop(TStream& s) {
  std::array<char, DeskFileSignature.size()> signature{};
  s.Read(signature.data(), signature.size());
  if (std::string_view(signature.data(), signature.size()) != DeskFileSignature) {
    MessageBox(txtDeskFileInvalid, shellErrorBox);
    return;
  }
  if (!GetDesktopViews(s)) return;
  LoadIndexes(s);
  LoadHistory(s);
  if (!s.Ok()) MessageBox(txtDeskFileReadError, shellErrorBox);
}

bool TShellApp::GetDesktopViews(TStream& s) {
  if (!DeskTop->Valid(cmClose)) return false;
  DeskTop->ForEach([](TView* p) { Message(p, evCommand, cmClose, nullptr); });
  // The closed windows' own code has returned; gone now rather than after this command,
  // they leave their memory to the stored windows, which would otherwise find it low.
  FlushDeferredDeletes();

  bool lowMemoryShown = false;
  // Only windows stand on the desktop; anything else in the list is a damaged file.
  while (TWindow* window = GetAs<TWindow>(s)) InsertStoredWindow(window, lowMemoryShown);

  const std::string palette = s.ReadStr();
  if (palette.empty()) return true;
  if (palette.size() != ShellPaletteSize) {
    // Not a palette of this program: the colours stay as they are.
    s.Error(stReadError, 0);
    return true;
  }
  GetPalette()->Assign(std::string(1, static_cast<char>(palette.size())) + palette);
  DoneMemory();
  Redraw();
  return true;
}

void TShellApp::InsertStoredWindow(TWindow* window, bool& lowMemoryShown) {
  if (window == nullptr) return;
  // One message is enough, however many windows the file still holds.
  if (LowMemory()) {
    delete window;
    if (!lowMemoryShown) OutOfMemory();
    lowMemoryShown = true;
    return;
  }
  if (IsStoredClipboard(window) && window->Valid(cmValid)) {
    TakeIntoClipboard(static_cast<TEditWindow*>(window));
    delete window;
    return;
  }
  if (TView* valid = ValidView(window)) DeskTop->InsertBefore(valid, DeskTop->Last);
}
