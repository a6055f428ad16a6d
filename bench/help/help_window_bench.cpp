// Opening the help window on the largest topic of the shipped help file (the file opened and
// its table read, the topic read and wrapped, the window's first draw), and one draw of the
// pane against a fetch of the lines it shows, at the top and at the end of that topic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/help_volume.h"
#include "help/topic_pane.h"
#include "help/topic_window.h"
#include "platform/app/application.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/objects/dos_stream.h"

namespace {

const std::string kHelpFile = std::string(DRAVLEX_BINARY_DIR) + "/KLVHELP.HLP";

std::unique_ptr<THelpVolume> OpenVolume() {
  return std::make_unique<THelpVolume>(std::make_unique<TDosStream>(kHelpFile, stOpenRead));
}

// The headless screen and an application to draw on, made once.
TApplication& App() {
  static TApplication* app = [] {
    InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
    RegisterTypes(HelpTypes);
    auto* a = new TApplication;
    a->InitViews();
    return a;
  }();
  return *app;
}

// The context whose topic has the most text.
std::uint16_t LargestTopic() {
  auto volume = OpenVolume();
  std::uint16_t best = 0;
  std::size_t bestLen = 0;
  for (std::uint16_t context : volume->GetTable()->GetContexts()) {
    const std::size_t len = volume->ReadTopic(context)->GetTextLen();
    if (len > bestLen) {
      best = context;
      bestLen = len;
    }
  }
  return best;
}

void BM_OpenHelpWindow(benchmark::State& state) {
  TApplication& app = App();
  const std::uint16_t context = LargestTopic();
  for (auto _ : state) {
    auto* window = new TTopicWindow(OpenVolume(), context);
    app.Insert(window);
    delete window;
  }
  state.SetLabel("context " + std::to_string(context));
}
BENCHMARK(BM_OpenHelpWindow)->Unit(benchmark::kMicrosecond);

// The help window on the largest topic, shown on the screen for as long as it lives.
class TShownWindow {
 public:
  TShownWindow() : window_(new TTopicWindow(OpenVolume(), LargestTopic())) {
    App().Insert(window_);
  }
  ~TShownWindow() { delete window_; }
  TShownWindow(const TShownWindow&) = delete;
  TShownWindow& operator=(const TShownWindow&) = delete;
  TTopicPane& Pane() { return *window_->Pane; }
  // The pane's first row scrolled to: 0, the topic's first rows; 1, its last rows.
  int FirstRow(std::int64_t at) {
    return at == 0 ? 0 : std::max(0, Pane().Limit.y - Pane().Size.y);
  }

 private:
  TTopicWindow* window_;
};

void BM_DrawPane(benchmark::State& state) {
  TShownWindow shown;
  TTopicPane& pane = shown.Pane();
  pane.ScrollTo(0, shown.FirstRow(state.range(0)));
  for (auto _ : state) pane.Draw();
}
BENCHMARK(BM_DrawPane)->Arg(0)->Arg(1);

// What a draw cannot do without: set the width and fetch the rows' lines in order; with
// links, also the cross-references on those rows (the page's whole part of a draw).
void FetchRows(benchmark::State& state, bool links) {
  TShownWindow shown;
  TTopicPane& pane = shown.Pane();
  const int first = shown.FirstRow(state.range(0));
  TTopicPage& page = pane.GetPage();
  for (auto _ : state) {
    page.SetWrapWidth(pane.Size.x);
    if (links) benchmark::DoNotOptimize(page.GetLinksOnLines(first + 1, first + pane.Size.y));
    for (int row = 1; row <= pane.Size.y; ++row)
      benchmark::DoNotOptimize(page.FetchLine(first + row));
  }
}
void BM_FetchVisibleLines(benchmark::State& state) { FetchRows(state, false); }
BENCHMARK(BM_FetchVisibleLines)->Arg(0)->Arg(1);
void BM_DrawPagePart(benchmark::State& state) { FetchRows(state, true); }
BENCHMARK(BM_DrawPagePart)->Arg(0)->Arg(1);

// The screen's part of a draw: the pane's rows written through the framework's clipping.
void BM_WritePaneRows(benchmark::State& state) {
  TShownWindow shown;
  TTopicPane& pane = shown.Pane();
  TDrawBuffer b;
  b.MoveChar(0, ' ', 0x30, pane.Size.x);
  for (auto _ : state)
    for (int y = 0; y < pane.Size.y; ++y) pane.WriteLine(0, y, pane.Size.x, 1, b);
}
BENCHMARK(BM_WritePaneRows);

}  // namespace
