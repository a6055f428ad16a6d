// The decoder against a plain copy of the cells it writes, and what the frame loop sends
// to the terminal.
#include <benchmark/benchmark.h>

#include <cstring>

#include "intro/crunched_image.h"
#include "intro/frames.h"
#include "runtime/text_screen.h"

namespace {

const intro::CrunchedImage& FrameOf(const benchmark::State& state) {
  return intro::kCrunchedFrames[static_cast<std::size_t>(state.range(0) - 1)];
}

// The cells a frame writes: those that differ from a screen filled with a byte no frame
// uses.
std::int64_t CellsWritten(const intro::CrunchedImage& frame) {
  runtime::TextCells cells;
  cells.fill(0xEE);
  intro::DrawCrunchedImage(frame.data, cells, frame.length);
  std::int64_t n = 0;
  for (std::size_t i = 0; i < cells.size(); i += 2) n += cells[i] != 0xEE || cells[i + 1] != 0xEE;
  return n;
}

void BM_DecodeFrame(benchmark::State& state) {
  const intro::CrunchedImage& frame = FrameOf(state);
  runtime::TextCells cells{};
  for (auto _ : state) {
    intro::DrawCrunchedImage(frame.data, cells, frame.length);
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CellsWritten(frame));
  state.counters["source_bytes"] = frame.length;
}
BENCHMARK(BM_DecodeFrame)->DenseRange(1, intro::kFrameCount);

// Copying as many bytes as the decoder writes for the same frame.
void BM_CopyCells(benchmark::State& state) {
  const std::int64_t cellCount = CellsWritten(FrameOf(state));
  runtime::TextCells image{};
  runtime::TextCells cells{};
  intro::DrawCrunchedImage(FrameOf(state).data, image, FrameOf(state).length);
  for (auto _ : state) {
    benchmark::DoNotOptimize(image.data());
    std::memcpy(cells.data(), image.data(), static_cast<std::size_t>(2 * cellCount));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * cellCount);
}
BENCHMARK(BM_CopyCells)->DenseRange(1, intro::kFrameCount);

// One cycle of the frame loop as the terminal gets it: clear, decode, paint. Reports the
// bytes sent per frame against the cells that changed from the frame before.
void BM_FrameLoopBytes(benchmark::State& state) {
  runtime::TextScreenPainter painter;
  painter.LineFeeds(TLineFeed::keepsColumn);  // as the intro's console modes leave them
  runtime::TextCells cells{};
  auto clear = [&cells] {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = runtime::kNormalAttribute;
    }
  };
  auto drawFrame = [&](int f) {
    clear();
    intro::DrawCrunchedImage(intro::kCrunchedFrames[f].data, cells,
                             intro::kCrunchedFrames[f].length);
  };
  drawFrame(intro::kFrameCount - 1);
  painter.Paint(cells, {}, 80, 25);  // the loop has run before: frame 7 is showing
  std::int64_t bytes = 0, changed = 0, frames = 0;
  runtime::TextCells previous = cells;
  for (auto _ : state) {
    for (int f = 0; f < intro::kFrameCount; ++f) {
      drawFrame(f);
      for (std::size_t i = 0; i < cells.size(); i += 2) {
        changed += cells[i] != previous[i] || cells[i + 1] != previous[i + 1];
      }
      bytes += static_cast<std::int64_t>(painter.Paint(cells, {}, 80, 25).size());
      previous = cells;
      ++frames;
    }
  }
  state.counters["bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(frames);
  state.counters["changed_cells_per_frame"] =
      static_cast<double>(changed) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLoopBytes);

}  // namespace
