// What the output writer spends per changed cell on a screen of UTF-8 text (accented Latin
// and typography, CJK) against one of ASCII text: an editor window's rows changed to other
// lines of the same script, on a terminal without and with the editing functions. Time per
// changed cell is the benchmark's items per second; the instructions per changed cell
// (goal: within 1.2 times the ASCII screen's) are counted by writer_instructions.py, which
// runs each case under callgrind, where CountedUpdates below collects alone.
#include <benchmark/benchmark.h>
// Without valgrind's header (it comes with valgrind) the benchmark times alone.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/draw_buffer.h"
#include "platform/drivers/output_writer.h"
#include "runtime/grapheme.h"

namespace {

constexpr int kLeft = 3, kTop = 2, kRight = 64, kBottom = 20;
constexpr std::uint8_t kText = 0x1E, kFrame = 0x1F, kDesk = 0x71;

struct TScript {
  const char* name;
  std::vector<std::string> words;
};

const TScript kScripts[] = {
    {"ascii",
     {"the", "of", "and", "to", "in", "is", "that", "for", "with", "was", "from", "have", "which",
      "would", "their", "about"}},
    {"latin",
     {"\u00E9t\u00E9", "caf\u00E9", "cr\u00E8me", "na\u00EFve", "o\u00F9", "tr\u00E8s",
      "d\u00E9j\u00E0", "gar\u00E7on", "\u201Cquoted\u201D", "\u2014", "\u20AC5",
      "\u00C5ngstr\u00F6m", "it\u2019s", "the", "and", "Stra\u00DFe"}},
    {"cjk",
     {"\u6F22\u5B57", "\u65E5\u672C\u8A9E", "\u6587\u7AE0", "\u5C11\u3057", "\u305A\u3064",
      "\u6253\u3061", "\u8FBC\u3093\u3067", "\u3044\u304F", "\u4E2D\u6587", "\uD55C\uAD6D\uC5B4",
      "\u3001", "\u3002", "\u6F22", "\u5B57", "\u8A9E", "\u6587"}},
};

// Lines of the script's words filling the window's width; the same every run for a seed.
std::vector<std::string> Lines(const TScript& script, unsigned seed) {
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  std::vector<std::string> lines;
  for (int i = 0; i < kBottom - kTop - 2; ++i) {
    std::string line;
    while (grapheme::TextWidth(line) < kRight - kLeft)
      line += script.words[next() % script.words.size()] + ' ';
    lines.push_back(line);
  }
  return lines;
}

// A desktop with a framed editor window showing the lines, each clipped at its inside.
TScreenBuffer Screen(const std::vector<std::string>& lines) {
  TScreenBuffer s(80, 25);
  TDrawBuffer b;
  b.MoveChar(0, 0xB1, kDesk, 80);
  for (int y = 0; y < s.Height(); ++y) std::copy(b.Data(), b.Data() + 80, s.Row(y));
  for (int y = kTop; y < kBottom; ++y) {
    b.MoveChar(0, 0xB1, kDesk, 80);
    const bool edge = y == kTop || y == kBottom - 1;
    b.MoveChar(kLeft, edge ? 0xCD : ' ', edge ? kFrame : kText, kRight - kLeft);
    b.MoveChar(kLeft, edge ? (y == kTop ? 0xC9 : 0xC8) : 0xBA, kFrame, 1);
    b.MoveChar(kRight - 1, edge ? (y == kTop ? 0xBB : 0xBC) : 0xBA, kFrame, 1);
    if (!edge)
      b.MoveUtf8(kLeft + 1, lines[static_cast<std::size_t>(y - kTop - 1)], kText, kRight - 1);
    std::copy(b.Data(), b.Data() + 80, s.Row(y));
  }
  return s;
}

// The cells whose glyph or colour changes: the right half of a wide character counts with
// its left half, being the same character.
int ChangedCells(const TScreenBuffer& a, const TScreenBuffer& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y) {
    bool headChanged = false;
    for (int x = 0; x < a.Width(); ++x) {
      const bool changed = !(a.At(x, y) == b.At(x, y)) || (a.At(x, y).IsWideTail() && headChanged);
      headChanged = changed;
      n += changed;
    }
  }
  return n;
}

TTerminalCaps Terminal(bool editing) {
  TTerminalCaps caps;
  caps.colors = 256;
  caps.insertChars = caps.deleteChars = editing;
  caps.eraseChars = caps.backColorErase = caps.repeatChar = editing;
  return caps;
}

// The updates callgrind counts: only these collect when the run asks for no collection at
// its start, so the instructions are this many screen changes' alone.
constexpr int kCountedPairs = 200;
void CountedUpdates(TOutputWriter& writer, const TScreenBuffer& a, const TScreenBuffer& b) {
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < kCountedPairs; ++i) {
    benchmark::DoNotOptimize(writer.Update(b, {kLeft + 1, kTop + 1}, true, false));
    benchmark::DoNotOptimize(writer.Update(a, {kLeft + 1, kTop + 1}, true, false));
  }
  CALLGRIND_TOGGLE_COLLECT;
}

// Args: the script (kScripts), the terminal (0 without, 1 with the editing functions).
void BM_WriterChangedCells(benchmark::State& state) {
  const TScript& script = kScripts[state.range(0)];
  const TScreenBuffer a = Screen(Lines(script, 7)), b = Screen(Lines(script, 11));
  TOutputWriter writer(Terminal(state.range(1) == 1));
  writer.Update(a, {kLeft + 1, kTop + 1}, true, false);
  static bool counted[3][2] = {};
  if (!counted[state.range(0)][state.range(1)]) {
    counted[state.range(0)][state.range(1)] = true;
    CountedUpdates(writer, a, b);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = writer.Update(b, {kLeft + 1, kTop + 1}, true, false).size();
    benchmark::DoNotOptimize(writer.Update(a, {kLeft + 1, kTop + 1}, true, false));
  }
  const int changed = ChangedCells(a, b);
  state.SetItemsProcessed(state.iterations() * 2 * changed);
  state.SetLabel(std::string(script.name) + (state.range(1) == 1 ? ", editing" : ", none"));
  state.counters["changed_cells"] = changed;
  state.counters["counted_updates"] = 2 * kCountedPairs;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriterChangedCells)->ArgsProduct({{0, 1, 2}, {0, 1}});

}  // namespace
