// What the output writer sends to the terminal: bytes for one changed cell and for a
// full repaint of an 80 x 25 desktop (goals: under 20 bytes and under 10 KB).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/drivers/input_decoder.h"
#include "platform/drivers/output_writer.h"

namespace {

void Text(TScreenBuffer& s, int x, int y, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) < s.Width(); ++i)
    s.At(x + static_cast<int>(i), y) = {static_cast<std::uint8_t>(text[i]), attr};
}

void Fill(TScreenBuffer& s, int x0, int y0, int x1, int y1, std::uint8_t ch, std::uint8_t attr) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) s.At(x, y) = {ch, attr};
}

void Frame(TScreenBuffer& s, int x0, int y0, int x1, int y1, std::uint8_t attr) {
  for (int x = x0 + 1; x < x1 - 1; ++x) s.At(x, y0) = s.At(x, y1 - 1) = {0xCD, attr};
  for (int y = y0 + 1; y < y1 - 1; ++y) s.At(x0, y) = s.At(x1 - 1, y) = {0xBA, attr};
  s.At(x0, y0) = {0xC9, attr};
  s.At(x1 - 1, y0) = {0xBB, attr};
  s.At(x0, y1 - 1) = {0xC8, attr};
  s.At(x1 - 1, y1 - 1) = {0xBC, attr};
}

// A desktop as the editor shows it: menu bar, patterned background, an editor window with
// text and a shadow, a dialog with buttons, the status line.
TScreenBuffer TypicalDesktop() {
  TScreenBuffer s(80, 25);
  Fill(s, 0, 0, 80, 1, ' ', 0x70);
  Text(s, 2, 0, "File  Edit  Search  Window  Options  Help", 0x70);
  for (int x : {2, 8, 14, 22, 30, 39}) s.At(x, 0).attr = 0x74;
  Fill(s, 0, 1, 80, 24, 0xB1, 0x71);
  Fill(s, 3, 2, 64, 20, ' ', 0x1E);
  Frame(s, 3, 2, 64, 20, 0x1F);
  Text(s, 28, 2, " README.TXT ", 0x1F);
  const char* lines[] = {"This is the text of a file being edited in a window.",
                         "It has several lines of ordinary prose, of varying length,",
                         "some short,", "", "and a paragraph after an empty line that goes on",
                         "until the right edge of the window comes near."};
  for (int i = 0; i < 6; ++i) Text(s, 4, 3 + i, lines[i], 0x1E);
  Fill(s, 64, 3, 66, 21, 0xB1, 0x08);
  Fill(s, 5, 20, 66, 21, 0xB1, 0x08);
  Fill(s, 20, 9, 58, 17, ' ', 0x70);
  Frame(s, 20, 9, 58, 17, 0x7F);
  Text(s, 35, 9, " Find ", 0x7F);
  Text(s, 23, 11, "Text to find", 0x70);
  Fill(s, 23, 12, 55, 13, ' ', 0x1F);
  Text(s, 30, 14, "   OK   ", 0x2F);
  Text(s, 42, 14, " Cancel ", 0x20);
  Fill(s, 0, 24, 80, 25, ' ', 0x70);
  Text(s, 1, 24, "F1 Help  F2 Save  F3 Open  Alt-F3 Close  F5 Zoom  Alt-X Exit", 0x70);
  for (int x : {1, 2, 10, 11, 19, 20, 28, 29, 30, 31, 32, 33, 42, 43, 51, 52, 53, 54, 55})
    s.At(x, 24).attr = 0x74;
  return s;
}

TTerminalCaps Utf8Terminal() {
  TTerminalCaps caps;
  caps.colors = 256;
  return caps;
}

void BM_OneChangedCell(benchmark::State& state) {
  TScreenBuffer screen = TypicalDesktop();
  TOutputWriter writer(Utf8Terminal());
  writer.Update(screen, {10, 5}, true, false);
  std::size_t bytes = 0;
  std::uint8_t ch = 'a';
  for (auto _ : state) {
    screen.At(30, 6).ch = ch = ch == 'a' ? 'b' : 'a';
    std::string out = writer.Update(screen, {10, 5}, true, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneChangedCell);

void BM_FullRepaint(benchmark::State& state) {
  TScreenBuffer screen = TypicalDesktop();
  TOutputWriter writer(Utf8Terminal());
  std::size_t bytes = 0;
  for (auto _ : state) {
    writer.Invalidate();
    std::string out = writer.Update(screen, {10, 5}, true, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRepaint);

void BM_DecodeTyping(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < 100; ++i) input += "text \x1b[A\x1b[1;5D\x1b[<0;10;5M\x1b[<0;10;5m\xC3\xA9";
  for (auto _ : state) {
    TInputDecoder decoder;
    decoder.Feed(input, 0);
    TInputItem item;
    int n = 0;
    while (decoder.Take(item)) ++n;
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_DecodeTyping);

}  // namespace
