// Saving and restoring a desktop of ten editor windows, each holding 60 KB of modified text
// (untitled, so the text goes into the file), with the hidden clipboard beside them. The
// file goes to a scratch directory on the disk the program would use; saving includes the
// flush to the disk and the rename. Counters: the file's size, and what it holds beyond
// the ten texts.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"
#include "shell/edit_windows.h"
#include "shell/shell_app.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr int kWindows = 10;
constexpr std::size_t kTextBytes = 60 * 1024;

std::string SampleText() {
  const std::string line = "The quick brown fox jumps over the lazy dog, again and again.\n";
  std::string text;
  while (text.size() < kTextBytes) text += line;
  text.resize(kTextBytes);
  return text;
}

// Every question on closing is answered No, so each restore closes the windows it replaces.
std::uint16_t AnswerNo(int, void*) { return cmNo; }

class TBenchDesktop {
 public:
  TBenchDesktop() {
    oldDir_ = getcwd(nullptr, 0);
    if (chdir(dir_.Path().c_str()) != 0) std::perror("chdir");
    InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
    app_ = std::make_unique<TShellApp>();
    EditorDialog = AnswerNo;
    const std::string text = SampleText();
    for (int i = 0; i < kWindows; ++i) {
      TEditWindow* w = OpenEditWindow("", true);
      if (!w || !w->Editor->InsertText(text, false)) std::fprintf(stderr, "window %d failed\n", i);
    }
  }
  ~TBenchDesktop() {
    app_.reset();
    DoneDrivers();
    if (oldDir_ && chdir(oldDir_) != 0) std::perror("chdir");
    std::free(oldDir_);
  }
  TShellApp& App() { return *app_; }
  long FileSize() const {
    struct stat st {};
    return stat(dir_.File("DRAVLEX.DSK").c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
  }

 private:
  ScratchDir dir_;
  char* oldDir_ = nullptr;
  std::unique_ptr<TShellApp> app_;
};

// The file's figures, and how many editor windows with a full text stand on the desktop (a
// restore that failed would show fewer).
void Report(benchmark::State& state, const TBenchDesktop& desk) {
  int full = 0;
  DeskTop->ForEach([&](TView* p) {
    auto* w = dynamic_cast<TEditWindow*>(p);
    if (w && w->Editor->Text().Length() == kTextBytes && w->Editor->Modified()) ++full;
  });
  state.counters["full_windows"] = full;
  const long size = desk.FileSize();
  state.counters["file_bytes"] = static_cast<double>(size);
  state.counters["beyond_texts_bytes"] =
      static_cast<double>(size - kWindows * static_cast<long>(kTextBytes));
}

void BM_SaveDesktopOfTenEditors(benchmark::State& state) {
  TBenchDesktop desk;
  for (auto _ : state) desk.App().WriteDesktopFile();
  Report(state, desk);
}
BENCHMARK(BM_SaveDesktopOfTenEditors)->Unit(benchmark::kMillisecond);

void BM_RestoreDesktopOfTenEditors(benchmark::State& state) {
  TBenchDesktop desk;
  desk.App().WriteDesktopFile();
  for (auto _ : state) desk.App().ReadDesktopFile();
  Report(state, desk);
}
BENCHMARK(BM_RestoreDesktopOfTenEditors)->Unit(benchmark::kMillisecond);

}  // namespace
