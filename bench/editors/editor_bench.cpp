// The editor's costs on a text near its limit: loading, typing in the middle, a search
// that finds nothing, a replace-all of 5,000 matches, and drawing a full 80 x 23 view.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"

namespace {

// About 65,000 bytes of 65-byte lines.
std::string SampleText() {
  std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
  // The loop stops once another line and one spare byte would pass 65,000. Each line is 63 bytes
  // with its CR LF, so 1,031 lines fit, 64,953 bytes.
  std::string text;
  while (text.size() + line.size() + 1 <= 65000) text += line;
  return text;
}

// A headless application with one desktop-sized edit window on text (80 x 25 screen).
class TBenchApp {
 public:
  explicit TBenchApp(const std::string& text) {
    // The drivers must be up before the application is made, and the destructor undoes this in
    // reverse.
    InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
    app_ = std::make_unique<TApplication>();
    app_->InitViews();
    window_ = new TEditWindow(DeskTop->GetExtent(), {}, 0);
    DeskTop->Insert(window_);
    (void)window_->Editor->SetText(text);
  }
  ~TBenchApp() {
    app_.reset();
    DoneDrivers();
  }
  TFileEditor* Editor() { return window_->Editor; }

 private:
  std::unique_ptr<TApplication> app_;
  TEditWindow* window_;
};

void BM_LoadFile(benchmark::State& state) {
  // The process id in the name keeps two runs at the same time from sharing a file.
  std::string path = "/tmp/editor_bench_" + std::to_string(getpid()) + ".txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the first load opens it.
  std::ofstream(path, std::ios::binary) << SampleText();
  for (auto _ : state) {
    // The editor is built and destroyed inside the loop, so each timing covers the teardown as
    // well as the load.
    TFileEditor editor(TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, path);
    benchmark::DoNotOptimize(editor.Text().LineCount());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_Type1000AtTheMiddle(benchmark::State& state) {
  TBenchApp app(SampleText());
  TEditor* e = app.Editor();
  for (auto _ : state) {
    // Every iteration leaves the text changed by its typing, so the sample is loaded afresh,
    // outside the timing.
    state.PauseTiming();
    (void)e->SetText(SampleText());
    // Equal ends make an empty selection near the middle of the 64,953 bytes, so the first key
    // inserts and replaces nothing.
    e->SetSelect(32500, 32500, false);
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) {
      TEvent key = TEvent::Key(PlainKeyCode(static_cast<std::uint8_t>('a' + i % 26)));
      e->HandleEvent(key);
    }
  }
}
BENCHMARK(BM_Type1000AtTheMiddle)->Unit(benchmark::kMillisecond);

void BM_FindAbsent(benchmark::State& state) {
  TTextModel model(maxEditorTextSize);
  (void)model.SetText(SampleText());
  for (auto _ : state) {
    // Going back to the start makes every search cover the whole text. Each line holds "lazy dog",
    // so a candidate gets as far as "lazy " before it fails.
    model.SetCursor(0, false);
    benchmark::DoNotOptimize(model.FindNext("lazy cat", efCaseSensitive));
  }
}
BENCHMARK(BM_FindAbsent)->Unit(benchmark::kMillisecond);

void BM_FindAbsentIgnoringCase(benchmark::State& state) {
  TTextModel model(maxEditorTextSize);
  (void)model.SetText(SampleText());
  for (auto _ : state) {
    model.SetCursor(0, false);
    // Without efCaseSensitive the capitals could match the lower-case text, so only the missing
    // word makes the search fail.
    benchmark::DoNotOptimize(model.FindNext("LAZY CAT", efWholeWordsOnly));
  }
}
BENCHMARK(BM_FindAbsentIgnoringCase)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll5000(benchmark::State& state) {
  // 5,000 matches of "cat" in 65,000 bytes.
  std::string text;
  // Each line is 13 bytes with one match, which gives 5,000 × 13 = 65,000 bytes. "dog" is as long
  // as "cat", so replacing keeps that size.
  for (int i = 0; i < 5000; ++i) text += "cat and more\n";
  TBenchApp app(text);
  TEditor* e = app.Editor();
  // DoSearchReplace takes no arguments; the pattern, replacement and flags are set in these
  // globals before it runs.
  FindStr = "cat";
  ReplaceStr = "dog";
  EditorFlags = efReplaceAll | efDoReplace;
  for (auto _ : state) {
    // One pass removes every "cat", so without this reload later iterations would time a search
    // that finds nothing.
    state.PauseTiming();
    (void)e->SetText(text);
    state.ResumeTiming();
    e->DoSearchReplace();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplaceAll5000)->Unit(benchmark::kMillisecond);

void BM_DrawFullView(benchmark::State& state) {
  TBenchApp app(SampleText());
  // An editor as large as the desktop: 80 x 23 cells.
  auto* e = new TEditor(DeskTop->GetExtent(), nullptr, nullptr, nullptr, maxEditorTextSize);
  DeskTop->Insert(e);
  (void)e->SetText(SampleText());
  // With 63-byte lines this selection runs from the 16th line into the 40th.
  e->SetSelect(1000, 2500, false);
  for (auto _ : state) e->Draw();
  state.counters["cells"] = e->Size.x * e->Size.y;
}
BENCHMARK(BM_DrawFullView)->Unit(benchmark::kMillisecond);

}  // namespace
