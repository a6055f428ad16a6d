// What the output writer sends to the terminal: bytes for one changed cell and for a
// full repaint of an 80 x 25 desktop (goals: under 20 bytes and under 10 KB), for the empty
// desktop drawn whole with and without the shade repeated, for a
// character typed at the start, middle and end of a text row inside a framed window, and
// for a page of text scrolled in that window, on terminals with and without the editing
// functions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

void MenuAndStatus(TScreenBuffer& s) {
  const int w = s.Width(), last = s.Height() - 1;
  Fill(s, 0, 0, w, 1, ' ', 0x70);
  Text(s, 2, 0, "File  Edit  Search  Window  Options  Help", 0x70);
  for (int x : {2, 8, 14, 22, 30, 39}) s.At(x, 0).attr = 0x74;
  Fill(s, 0, last, w, last + 1, ' ', 0x70);
  Text(s, 1, last, "F1 Help  F2 Save  F3 Open  Alt-F3 Close  F5 Zoom  Alt-X Exit", 0x70);
  for (int x : {1, 2, 10, 11, 19, 20, 28, 29, 30, 31, 32, 33, 42, 43, 51, 52, 53, 54, 55})
    s.At(x, last).attr = 0x74;
}

// A desktop as the editor shows it: menu bar, patterned background, an editor window with
// text and a shadow, a dialog with buttons, the status line.
TScreenBuffer TypicalDesktop() {
  TScreenBuffer s(80, 25);
  MenuAndStatus(s);
  Fill(s, 0, 1, 80, 24, 0xB1, 0x71);
  Fill(s, 3, 2, 64, 20, ' ', 0x1E);
  Frame(s, 3, 2, 64, 20, 0x1F);
  Text(s, 28, 2, " README.TXT ", 0x1F);
  const char* lines[] = {"This is the text of a file being edited in a window.",
                         "It has several lines of ordinary prose, of varying length,",
                         "some short,",
                         "",
                         "and a paragraph after an empty line that goes on",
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
  return s;
}

// An editor window (frame, scroll bar, line:column indicator, shadow) on the desktop,
// showing `lines` from `top` on.
constexpr int kLeft = 3, kTop = 2, kRight = 64, kBottom = 20;
constexpr int kTextRows = kBottom - kTop - 2;

TScreenBuffer EditorDesktop(const std::vector<std::string>& lines, std::size_t top,
                            const std::string& indicator) {
  TScreenBuffer s(80, 25);
  MenuAndStatus(s);
  Fill(s, 0, 1, 80, 24, 0xB1, 0x71);
  Fill(s, kLeft, kTop, kRight, kBottom, ' ', 0x1E);
  Frame(s, kLeft, kTop, kRight, kBottom, 0x1F);
  Text(s, 28, kTop, " NOTES.TXT ", 0x1F);
  for (int y = kTop + 1; y < kBottom - 1; ++y) s.At(kRight - 1, y) = {0xB1, 0x31};
  int thumb = static_cast<int>(top * (kTextRows - 2) / (lines.size() + 1));
  s.At(kRight - 1, kTop + 2 + thumb) = {0xFE, 0x31};
  Text(s, kLeft + 2, kBottom - 1, indicator, 0x1F);
  for (int i = 0; i < kTextRows && top + i < lines.size(); ++i)
    Text(s, kLeft + 1, kTop + 1 + i, lines[top + i].substr(0, kRight - kLeft - 2), 0x1E);
  Fill(s, kRight, kTop + 1, kRight + 2, kBottom + 1, 0xB1, 0x08);
  Fill(s, kLeft + 2, kBottom, kRight + 2, kBottom + 1, 0xB1, 0x08);
  return s;
}

// Text lines of words, 4 to 56 columns, an empty one now and then; the same every run.
std::vector<std::string> SampleLines(int count) {
  static const char* words[] = {"the",     "of",      "and",   "to",    "in",    "is",
                                "that",    "for",     "with",  "was",   "from",  "have",
                                "which",   "would",   "their", "about", "there", "people",
                                "through", "between", "state", "world"};
  std::vector<std::string> lines;
  unsigned seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int i = 0; i < count; ++i) {
    std::string line;
    std::size_t width = next() % 9 == 0 ? 0 : 4 + next() % 53;
    while (line.size() < width) line += std::string(words[next() % 22]) + ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TTerminalCaps Terminal(int editing) {
  TTerminalCaps caps;
  caps.colors = 256;
  caps.insertChars = caps.deleteChars = editing >= 1;
  caps.eraseChars = caps.backColorErase = caps.repeatChar = editing >= 2;
  return caps;
}
const char* TerminalName(int editing) {
  return editing == 0 ? "none" : editing == 1 ? "insert+delete" : "all";
}

void BM_OneChangedCell(benchmark::State& state) {
  TScreenBuffer screen = TypicalDesktop();
  TOutputWriter writer(Terminal(0));
  writer.Update(screen, {10, 5}, true, false);
  std::size_t bytes = 0;
  std::uint8_t ch = 'a';
  for (auto _ : state) {
    screen.At(30, 6).SetCp437(ch = ch == 'a' ? 'b' : 'a');
    std::string out = writer.Update(screen, {10, 5}, true, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneChangedCell);

void BM_FullRepaint(benchmark::State& state) {
  TScreenBuffer screen = TypicalDesktop();
  TOutputWriter writer(Terminal(static_cast<int>(state.range(0))));
  std::size_t bytes = 0;
  for (auto _ : state) {
    writer.Invalidate();
    std::string out = writer.Update(screen, {10, 5}, true, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel(TerminalName(static_cast<int>(state.range(0))));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRepaint)->DenseRange(0, 2);

// The desktop with no window, drawn whole as at start-up: nearly all of it the shade, row
// after row. Args: the size (0: 80 x 25, 1: 200 x 60) and whether the terminal has shown it
// repeats glyphs beyond ASCII (1) or not (0), on a terminal with every editing function.
void BM_EmptyDesktopDrawnWhole(benchmark::State& state) {
  const bool wide = state.range(0) == 1;
  TScreenBuffer screen(wide ? 200 : 80, wide ? 60 : 25);
  MenuAndStatus(screen);
  Fill(screen, 0, 1, screen.Width(), screen.Height() - 1, 0xB0, 0x71);
  TTerminalCaps caps = Terminal(2);
  caps.repeatAnyGlyph = state.range(1) == 1;
  TOutputWriter writer(caps);
  std::size_t bytes = 0;
  for (auto _ : state) {
    writer.Invalidate();
    std::string out = writer.Update(screen, {0, 0}, false, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel(std::string(wide ? "200x60" : "80x25") +
                 (state.range(1) == 1 ? ", any glyph repeated" : ", ASCII repeated"));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EmptyDesktopDrawnWhole)->ArgsProduct({{0, 1}, {0, 1}});

// One character typed into a text row at a column (0 the start, 1 the middle, 2 the end of
// its text), the indicator following; each round types it and takes it back.
void BM_TypeInFramedRow(benchmark::State& state) {
  std::vector<std::string> lines = SampleLines(40);
  lines[3] = "It has several lines of ordinary prose, of varying length";
  std::size_t column = state.range(0) == 0   ? 0
                       : state.range(0) == 1 ? lines[3].size() / 2
                                             : lines[3].size();
  std::vector<std::string> typed = lines;
  typed[3].insert(column, 1, 'x');
  std::string at = "4:" + std::to_string(column + 1), after = "4:" + std::to_string(column + 2);
  TScreenBuffer before = EditorDesktop(lines, 0, "  " + at + " ");
  TScreenBuffer withChar = EditorDesktop(typed, 0, "  " + after + " ");
  TPoint cursorBefore{kLeft + 1 + static_cast<int>(column), kTop + 4};
  TPoint cursorAfter{cursorBefore.x + 1, cursorBefore.y};
  TOutputWriter writer(Terminal(static_cast<int>(state.range(1))));
  writer.Update(before, cursorBefore, true, false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = writer.Update(withChar, cursorAfter, true, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(writer.Update(before, cursorBefore, true, false));
  }
  state.SetLabel(std::string(state.range(0) == 0   ? "start"
                             : state.range(0) == 1 ? "middle"
                                                   : "end") +
                 ", " + TerminalName(static_cast<int>(state.range(1))));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TypeInFramedRow)->ArgsProduct({{0, 1, 2}, {0, 1, 2}});

// Page Down through the text: each round shows the next page (the last row of one page is
// the first of the next), the scroll bar and the indicator following.
void BM_ScrollPageInFramedWindow(benchmark::State& state) {
  std::vector<std::string> lines = SampleLines(2000);
  TOutputWriter writer(Terminal(static_cast<int>(state.range(0))));
  std::size_t top = 0, pages = 0, bytes = 0;
  TPoint cursor{kLeft + 1, kTop + 1};
  writer.Update(EditorDesktop(lines, top, "  1:1 "), cursor, true, false);
  for (auto _ : state) {
    top = top + 2 * kTextRows > lines.size() ? 0 : top + kTextRows - 1;
    TScreenBuffer page = EditorDesktop(lines, top, "  " + std::to_string(top + 1) + ":1 ");
    std::string out = writer.Update(page, cursor, true, false);
    bytes += out.size();
    ++pages;
    benchmark::DoNotOptimize(out);
  }
  state.SetLabel(TerminalName(static_cast<int>(state.range(0))));
  state.counters["bytes_per_page"] = static_cast<double>(bytes) / static_cast<double>(pages);
}
BENCHMARK(BM_ScrollPageInFramedWindow)->DenseRange(0, 2);

// Enter in the middle of the window's text, then joining the lines again (Backspace at the
// start of a line): the rows below the cursor move down by a line and back, the indicator
// and the cursor following. Arg: the terminal's editing functions, with (1) or without (0)
// insert and delete line.
void BM_EnterAndJoinInFramedWindow(benchmark::State& state) {
  std::vector<std::string> lines = SampleLines(60);
  std::vector<std::string> split = lines;
  const std::size_t at = 6;
  split.insert(split.begin() + static_cast<long>(at) + 1, split[at].substr(10));
  split[at].resize(10);
  TScreenBuffer joined = EditorDesktop(lines, 0, "  7:11 ");
  TScreenBuffer entered = EditorDesktop(split, 0, "  8:1 ");
  TTerminalCaps caps = Terminal(2);
  caps.insertLines = caps.deleteLines = state.range(0) == 1;
  TOutputWriter writer(caps);
  TPoint atSplit{kLeft + 11, kTop + 1 + static_cast<int>(at)};
  TPoint lineStart{kLeft + 1, atSplit.y + 1};
  writer.Update(joined, atSplit, true, false);
  std::size_t bytes = 0, updates = 0;
  for (auto _ : state) {
    std::string enter = writer.Update(entered, lineStart, true, false);
    std::string join = writer.Update(joined, atSplit, true, false);
    bytes += enter.size() + join.size();
    updates += 2;
    benchmark::DoNotOptimize(enter);
    benchmark::DoNotOptimize(join);
  }
  state.SetLabel(state.range(0) == 1 ? "all, with lines" : "all, without lines");
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(updates);
}
BENCHMARK(BM_EnterAndJoinInFramedWindow)->DenseRange(0, 1);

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
