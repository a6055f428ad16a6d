// Bytes the writer sends for a key typed into a line of UTF-8 text (accents, typography,
// CJK, the character typed one of them too) against the same key typed into an ASCII line:
// beyond the typed character's own bytes (beyond_char), a UTF-8 line costs no more (goal).
// A wide character shifts the line two columns, not one: its insert and delete counts cost a
// digit each. Without the editing functions the rest of the line is rewritten, at its own
// bytes. Lines are drawn as views draw them, through a draw buffer, inside a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/core/draw_buffer.h"
#include "platform/drivers/output_writer.h"
#include "runtime/grapheme.h"

namespace {

constexpr int kLeft = 3, kRight = 64, kRow = 5;
constexpr std::uint8_t kText = 0x1E, kFrame = 0x1F, kDesk = 0x71;

struct TTypingCase {
  const char* name;
  std::string line;
  std::string typed;  // the key's character, in UTF-8
};

const TTypingCase kCases[] = {
    {"ascii", "It has several lines of ordinary prose, of varying length", "x"},
    {"accents", "Il était une fois un café où l'on parlait de tout, très fort", "é"},
    {"typography", "It\u2019s \u201Cquoted\u201D \u2014 and costs 5 \u20AC, or so they say",
     "\u20AC"},
    {"cjk", "漢字とかなの混じった文章を、少しずつ打ち込んでいく", "字"},
};

// A desktop row with a framed window's text line in it: the line from its start, clipped at
// the window's inside.
TScreenBuffer Screen(const std::string& line) {
  TScreenBuffer s(80, 25);
  TDrawBuffer desk;
  desk.MoveChar(0, 0xB1, kDesk, 80);
  for (int y = 0; y < s.Height(); ++y) std::copy(desk.Data(), desk.Data() + 80, s.Row(y));
  TDrawBuffer b = desk;
  b.MoveChar(kLeft, 0xBA, kFrame, 1);
  b.MoveChar(kLeft + 1, ' ', kText, kRight - kLeft - 2);
  b.MoveUtf8(kLeft + 1, line, kText, kRight - 1);
  b.MoveChar(kRight - 1, 0xBA, kFrame, 1);
  std::copy(b.Data(), b.Data() + 80, s.Row(kRow));
  return s;
}

TTerminalCaps Terminal(int editing) {
  TTerminalCaps caps;
  caps.colors = 256;
  caps.insertChars = caps.deleteChars = editing >= 1;
  caps.eraseChars = caps.backColorErase = caps.repeatChar = editing >= 2;
  return caps;
}

// Args: the line (kCases), the terminal (0 none, 1 insert and delete, 2 all editing).
// Each round types the character in the middle of the line and takes it back.
void BM_TypeIntoLine(benchmark::State& state) {
  const TTypingCase& c = kCases[state.range(0)];
  std::size_t middle = grapheme::ClusterStart(c.line, c.line.size() / 2);
  std::string typed = c.line;
  typed.insert(middle, c.typed);
  int column = grapheme::TextWidth(c.line.substr(0, middle));
  TScreenBuffer before = Screen(c.line), after = Screen(typed);
  TPoint at{kLeft + 1 + column, kRow};
  TPoint next{at.x + grapheme::TextWidth(c.typed), kRow};
  TOutputWriter writer(Terminal(static_cast<int>(state.range(1))));
  writer.Update(before, at, true, false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = writer.Update(after, next, true, false);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(writer.Update(before, at, true, false));
  }
  state.SetLabel(std::string(c.name) + (state.range(1) == 0   ? ", none"
                                        : state.range(1) == 1 ? ", insert+delete"
                                                              : ", all"));
  state.counters["bytes"] = static_cast<double>(bytes);
  // What the key costs beyond its character's own bytes: compare with the ascii line's.
  state.counters["beyond_char"] = static_cast<double>(bytes - c.typed.size());
}
BENCHMARK(BM_TypeIntoLine)->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}});

}  // namespace
