// Any bytes read as the desktop file by the running program: the restore gives a sound
// desktop (every window linked to it, the background back-most, the clipboard's window
// still there) or its message, and the program goes on; never a crash, a hang, a leak or
// an allocation beyond what the bytes hold. Every message box is answered with Enter and
// every close question with No, so each input starts from a desktop of the clipboard alone.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"
#include "platform/objects/memory_stream.h"
#include "shell/edit_windows.h"
#include "shell/shell_app.h"

namespace {

std::uint16_t AnswerNo(int, void*) { return cmNo; }

struct TFuzzProgram {
  TFuzzProgram() {
    auto backend = std::make_unique<THeadlessBackend>(80, 25);
    backend->SetIdleHook([b = backend.get()] { b->PushKey(kbEnter); });
    InitDrivers(std::move(backend));
    app = std::make_unique<TShellApp>();
    EditorDialog = AnswerNo;
  }
  ~TFuzzProgram() {
    app.reset();
    DoneDrivers();
  }
  std::unique_ptr<TShellApp> app;
};

TFuzzProgram& Program() {
  static TFuzzProgram program;
  return program;
}

void ExpectSound() {
  if (!DeskTop || DeskTop->Last != DeskTop->Background) std::abort();
  bool clipboardSeen = false;
  DeskTop->ForEach([&](TView* p) {
    if (p->Owner != DeskTop) std::abort();
    if (p == ClipboardWindow) clipboardSeen = true;
    if (p != DeskTop->Background && !dynamic_cast<TWindow*>(p)) std::abort();
  });
  if (ClipboardWindow && !clipboardSeen) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Program();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TShellApp& app = *Program().app;
  // Hidden while windows come and go, and shown (so drawn, every restored view) once at
  // the end: each window and message box drawing the screen again as it comes and goes cost
  // two thirds of the time per input, and tells nothing that the last drawing does not.
  DeskTop->Hide();
  std::vector<TWindow*> windows;
  DeskTop->ForEach([&](TView* p) {
    if (auto* w = dynamic_cast<TWindow*>(p); w && w != ClipboardWindow) windows.push_back(w);
  });
  for (TWindow* w : windows) delete w;
  TMemoryStream in(std::vector<std::uint8_t>(data, data + size));
  app.ReadDesktop(in);
  ExpectSound();
  DeskTop->Show();
  return 0;
}
