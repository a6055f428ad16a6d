// Context help: the event-fetch hook that turns cmHelp into the help window, and the search
// for the help file.
#include "shell/shell_help.h"

#include <memory>

#include "help/help_volume.h"
#include "help/topic_window.h"
#include "platform/dialogs/message_box.h"
#include "platform/objects/dos_stream.h"
#include "runtime/file_search.h"
#include "runtime/params.h"
#include "runtime/paths.h"
#include "shell/shell_app.h"
#include "shell/shell_editor_dialog.h"
#include "shell/shell_texts.h"

#if !defined(DRAVLEX_DATA_DIR) || !defined(DRAVLEX_DATA_FROM_BIN_DIR)
#error \
    "DRAVLEX_DATA_DIR and DRAVLEX_DATA_FROM_BIN_DIR name the installed data; the build defines them"
#endif

namespace {

// A candidate that exists and is not a directory, as it was spelled.
bool IsHelpFile(const std::string& candidate) { return !runtime::FSearch(candidate, {}).empty(); }

std::string InDir(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(name);
}

}  // namespace

std::string FindHelpFile(std::string_view programPath, std::string_view dataFromProgramDir,
                         std::string_view dataDir) {
  // Each place is tried on its own rather than as one search list, so that a directory
  // whose name holds the list separator is still searched.
  std::string candidates[4] = {std::string(txtHelpFileName), {}, {}, {}};
  if (!programPath.empty()) {
    const std::string programDir = runtime::FSplit(programPath).dir;
    candidates[1] = InDir(programDir, txtHelpFileName);
    if (!dataFromProgramDir.empty())
      candidates[2] = InDir(InDir(programDir, dataFromProgramDir), txtHelpFileName);
  }
  if (!dataDir.empty()) candidates[3] = InDir(dataDir, txtHelpFileName);
  for (const std::string& candidate : candidates)
    if (!candidate.empty() && IsHelpFile(candidate)) return candidate;
  return {};
}

std::string LocateHelpFile() {
  return FindHelpFile(runtime::SelfExePath(), DRAVLEX_DATA_FROM_BIN_DIR, DRAVLEX_DATA_DIR);
}

void TShellApp::GetEvent(TEvent& event) {
  TApplication::GetEvent(event);
  if (event.what != evCommand || event.message.command != cmHelp || HelpActive) return;
  HelpActive = true;
  ShowHelp(event);
  HelpActive = false;
}

void TShellApp::PreviewEvent(TEvent& event) {
  // The buttons are those after MouseReverse.
  if (event.what == evMouseDown && event.mouse.buttons != mbLeftButton) event.what = evNothing;
}

void TShellApp::ShowHelp(TEvent& event) {
  auto file = std::make_unique<TDosStream>(LocateHelpFile(), stOpenRead);
  const TStream& stream = *file;
  auto volume = std::make_unique<THelpVolume>(std::move(file));
  if (!stream.Ok()) {
    MessageBox(txtNoHelpFile, shellErrorBox);
    return;
  }
  if (TView* window = ValidView(new TTopicWindow(std::move(volume), GetHelpCtx()))) {
    ExecView(window);
    delete window;
  }
  ClearEvent(event);
}
