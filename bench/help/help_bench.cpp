// The help pane's drawing access against a full line count, on a 30,000-byte topic: each Draw
// sets the width and fetches the rows' lines in ascending order, so the line cache serves
// every line after the first from the one before it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "help/topic_page.h"

namespace {

constexpr int kPaneWidth = 46;
constexpr int kPaneRows = 16;
constexpr std::size_t kTopicBytes = 30000;

// Wrapped paragraphs of prose with a few kept lines between them, kTopicBytes in all.
std::unique_ptr<TTopicPage> BigTopic() {
  static const char* kWords[] = {
      "the",  "help", "window",           "shows",   "one", "topic", "at", "a",
      "time", "with", "cross-references", "between", "them"};
  auto page = std::make_unique<TTopicPage>();
  std::size_t total = 0;
  for (int p = 0; total < kTopicBytes; ++p) {
    std::string text;
    if (p % 5 == 4) {
      text = "  a line kept as typed\r  and another\r\r";
    } else {
      for (int w = 0; text.size() < 400; ++w) text += std::string(kWords[(p + w * 7) % 13]) + ' ';
      text += "\r\r";
    }
    text.resize(std::min(text.size(), kTopicBytes - total));
    total += text.size();
    page->AppendPara(std::make_unique<TParaBlock>(p % 5 != 4, text));
  }
  page->SetWrapWidth(kPaneWidth);
  return page;
}

void BM_DrawSixteenRows(benchmark::State& state) {
  auto page = BigTopic();
  const int first =
      static_cast<int>(state.range(0)) == 0 ? 1 : page->GetLineCount() - kPaneRows + 1;
  for (auto _ : state) {
    page->SetWrapWidth(kPaneWidth);
    for (int row = 0; row < kPaneRows; ++row)
      benchmark::DoNotOptimize(page->FetchLine(first + row));
  }
}
// 0: the top of the topic (the goal); 1: its last rows, for comparison.
BENCHMARK(BM_DrawSixteenRows)->Arg(0)->Arg(1);

void BM_GetLineCount(benchmark::State& state) {
  auto page = BigTopic();
  for (auto _ : state) benchmark::DoNotOptimize(page->GetLineCount());
}
BENCHMARK(BM_GetLineCount);

}  // namespace
