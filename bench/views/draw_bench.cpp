// Drawing a full 80 x 25 screen: menu bar, status line and a desktop with four windows
// (frame, two scroll bars and a scroller each), from scratch and from the cached images.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/app/application.h"
#include "platform/app/memory.h"
#include "platform/core/heap_account.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/views/scroller.h"
#include "platform/views/window.h"

namespace {

// Measures redrawing a whole text screen and moving one window over it. TScreen builds the
// drivers, the application and four overlapping windows, each filled by a scroller that paints the
// same sentence on every row. Each benchmark makes its own TScreen, then works through the global
// DeskTop and ScreenBuffer, which the drivers and application must have set up first. Memory
// figures are read after the timed loop, while the screen still stands.
class TTextScroller : public TScroller {
 public:
  using TScroller::TScroller;
  void Draw() override {
    TDrawBuffer b;
    for (int y = 0; y < Size.y; ++y) {
      // Blanks the row first, so columns the sentence doesn't reach hold no leftovers; at the
      // starting width of 38 its 43 characters are cut by WriteLine.
      b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(1)), Size.x);
      b.MoveStr(0, "The quick brown fox jumps over the lazy dog", 0);
      WriteLine(0, y, Size.x, 1, b);
    }
  }
};

struct TScreen {
  TScreen() {
    InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
    // Taken after the drivers are up, so ViewBytes leaves out what they allocated before it.
    before = HeapUsedBytes();
    app = std::make_unique<TApplication>();
    app->InitViews();
    for (int i = 0; i < 4; ++i) {
      auto* w = new TWindow(TRect(i * 6, i * 3, 40 + i * 6, 14 + i * 3), "Window", i + 1);
      TScrollBar* h = w->StandardScrollBar(sbHorizontal);
      TScrollBar* v = w->StandardScrollBar(sbVertical);
      w->Insert(new TTextScroller(TRect(1, 1, 39, 10), h, v));
      DeskTop->Insert(w);
    }
  }
  ~TScreen() {
    // The views go before the drivers they were built on.
    app.reset();
    DoneDrivers();
  }
  std::size_t ViewBytes() const { return HeapUsedBytes() - before; }
  std::size_t ImageBytes() const {
    std::size_t bytes = 0;
    if (DeskTop->HasBuffer()) bytes += static_cast<std::size_t>(DeskTop->Size.x * DeskTop->Size.y);
    // Looks only at the desktop's direct children; a 40 x 14 window with a buffer adds 560 cells.
    for (TView* p = DeskTop->First(); p; p = p->NextView())
      if (auto* g = dynamic_cast<TGroup*>(p); g && g->HasBuffer())
        bytes += static_cast<std::size_t>(g->Size.x * g->Size.y);
    return bytes * sizeof(TScreenCell);
  }
  std::size_t before;
  std::unique_ptr<TApplication> app;
};

void BM_RedrawFromScratch(benchmark::State& state) {
  TScreen screen;
  for (auto _ : state) {
    // Without this the loop would be the same as BM_RedrawFromCachedImages.
    DoneMemory();
    screen.app->Redraw();
    benchmark::DoNotOptimize(ScreenBuffer.At(40, 12));
  }
  state.counters["view_bytes"] = static_cast<double>(screen.ViewBytes());
  state.counters["image_bytes"] = static_cast<double>(screen.ImageBytes());
}
BENCHMARK(BM_RedrawFromScratch);

void BM_RedrawFromCachedImages(benchmark::State& state) {
  TScreen screen;
  for (auto _ : state) {
    screen.app->Redraw();
    benchmark::DoNotOptimize(ScreenBuffer.At(40, 12));
  }
  state.counters["image_bytes"] = static_cast<double>(screen.ImageBytes());
}
BENCHMARK(BM_RedrawFromCachedImages);

void BM_MoveFrontWindow(benchmark::State& state) {
  TScreen screen;
  TView* front = DeskTop->First();
  int step = 0;
  for (auto _ : state) {
    // Column runs 0 to 19 and row 3 to 7, so each pass moves the window to a new place: step 19
    // gives (19, 7), the next (0, 3).
    step = (step + 1) % 20;
    front->MoveTo(step, 3 + step % 5);
    benchmark::DoNotOptimize(ScreenBuffer.At(40, 12));
  }
}
BENCHMARK(BM_MoveFrontWindow);

}  // namespace
