/*
 * Makes editor windows and runs the dialogs that lead to them, on the global Application and
 * DeskTop; a function that needs one of these returns early while it is null. A chosen file name
 * comes back in a length-prefixed record and goes through the same opening function as an untitled
 * window.
 */
#include "shell/edit_windows.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/app/program.h"
#include "platform/core/globals.h"
#include "platform/editors/edit_window.h"
#include "platform/stddlg/chdir_dialog.h"
#include "platform/stddlg/file_dialog.h"
#include "shell/shell_commands.h"
#include "shell/shell_texts.h"

PLATFORM_GLOBAL(TEditWindow*, ClipboardWindow, nullptr);

namespace {

using TFileNameRecord = std::array<std::uint8_t, fileNameRecordSize>;

// Byte 0 holds the length and the text starts at byte 1: "PUBLIC" gives 6 and its six letters, the
// rest stays zero. A name longer than fileNameMax is cut.
TFileNameRecord MakeFileNameRecord(std::string_view name) {
  TFileNameRecord rec{};
  const std::size_t len = std::min(name.size(), fileNameMax);
  rec[0] = static_cast<std::uint8_t>(len);
  std::memcpy(rec.data() + 1, name.data(), len);
  return rec;
}

// The view points into rec, so it must not outlive it.
std::string_view RecordText(const TFileNameRecord& rec) {
  return {reinterpret_cast<const char*>(rec.data() + 1), rec[0]};
}

}  // namespace

TEditWindow* OpenEditWindow(std::string_view fileName, bool visible) {
  if (!Application || !DeskTop) return nullptr;
  auto* window = static_cast<TEditWindow*>(
      Application->ValidView(new TEditWindow(DeskTop->GetExtent(), fileName, wnNoNumber)));
  if (!window) return nullptr;
  // Hiding comes before Insert, so a hidden window is never put on the desktop as a visible one.
  if (!visible) window->Hide();
  DeskTop->Insert(window);
  return window;
}

void NewEditWindow() { OpenEditWindow({}, true); }

void ChooseFileToOpen(std::string_view wildCard) {
  if (!Application) return;
  TFileNameRecord rec = MakeFileNameRecord(defaultFileWildCard);
  auto* dialog = new TFileDialog(wildCard, txtOpenFileTitle, txtFileNameLabel,
                                 fdOpenButton | fdHelpButton, hlOpenFileNames);
  if (Application->ExecuteDialog(dialog, rec.data()) != cmCancel)
    OpenEditWindow(RecordText(rec), true);
}

void ChangeDirectory() {
  if (!Application) return;
  auto* dialog = new TChDirDialog(cdHelpButton, hlSaveAsAndDirNames);
  dialog->HelpCtx = hcChangeDirDialog;
  Application->ExecuteDialog(dialog, nullptr);
}

void ShowClipboardWindow() {
  if (!ClipboardWindow) return;
  ClipboardWindow->Select();
  ClipboardWindow->Show();
}
