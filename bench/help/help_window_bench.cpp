// Opening the help window on the largest topic of the shipped help file (the file opened and
// its table read, the topic read and wrapped, the window's first draw), and one draw of the
// pane against a fetch of the lines it shows, at the top and at the end of that topic.
#include <benchmark/benchmark.h>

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

// 0: the topic's first rows; 1: its last rows.
int FirstRow(TTopicPane& pane, int at) {
  return at == 0 ? 0 : std::max(0, pane.Limit.y - pane.Size.y);
}

void BM_DrawPane(benchmark::State& state) {
  TApplication& app = App();
  auto* window = new TTopicWindow(OpenVolume(), LargestTopic());
  app.Insert(window);
  TTopicPane& pane = *window->Pane;
  pane.ScrollTo(0, FirstRow(pane, static_cast<int>(state.range(0))));
  for (auto _ : state) pane.Draw();
  delete window;
}
BENCHMARK(BM_DrawPane)->Arg(0)->Arg(1);

// What a draw cannot do without: set the width and fetch the rows' lines in order.
void BM_FetchVisibleLines(benchmark::State& state) {
  TApplication& app = App();
  auto* window = new TTopicWindow(OpenVolume(), LargestTopic());
  app.Insert(window);
  TTopicPane& pane = *window->Pane;
  const int first = FirstRow(pane, static_cast<int>(state.range(0)));
  TTopicPage& page = pane.GetPage();
  for (auto _ : state) {
    page.SetWrapWidth(pane.Size.x);
    for (int row = 1; row <= pane.Size.y; ++row) benchmark::DoNotOptimize(page.FetchLine(first + row));
  }
  delete window;
}
BENCHMARK(BM_FetchVisibleLines)->Arg(0)->Arg(1);

// The page's part of a draw: the rows' lines and the cross-references on them.
void BM_DrawPagePart(benchmark::State& state) {
  TApplication& app = App();
  auto* window = new TTopicWindow(OpenVolume(), LargestTopic());
  app.Insert(window);
  TTopicPane& pane = *window->Pane;
  const int first = FirstRow(pane, static_cast<int>(state.range(0)));
  TTopicPage& page = pane.GetPage();
  for (auto _ : state) {
    page.SetWrapWidth(pane.Size.x);
    benchmark::DoNotOptimize(page.GetLinksOnLines(first + 1, first + pane.Size.y));
    for (int row = 1; row <= pane.Size.y; ++row) benchmark::DoNotOptimize(page.FetchLine(first + row));
  }
  delete window;
}
BENCHMARK(BM_DrawPagePart)->Arg(0)->Arg(1);

// The screen's part of a draw: the pane's rows written through the framework's clipping.
void BM_WritePaneRows(benchmark::State& state) {
  TApplication& app = App();
  auto* window = new TTopicWindow(OpenVolume(), LargestTopic());
  app.Insert(window);
  TTopicPane& pane = *window->Pane;
  TDrawBuffer b;
  b.MoveChar(0, ' ', 0x30, pane.Size.x);
  for (auto _ : state)
    for (int y = 0; y < pane.Size.y; ++y) pane.WriteLine(0, y, pane.Size.x, 1, b);
  delete window;
}
BENCHMARK(BM_WritePaneRows);

}  // namespace
