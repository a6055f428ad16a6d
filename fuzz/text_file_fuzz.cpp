// A text file of any bytes as the editor holds it: loaded whole, its lines walked, the
// cursor moved and the text edited by a script from the input, then every edit undone. The
// line table must agree with a plain count of the line ends, and undoing every edit must
// give back the bytes that were loaded.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/editors/text_model.h"

namespace {

constexpr std::size_t kLimit = 65520;

std::size_t CountLines(std::string_view s) {
  std::size_t lines = 1;
  for (char c : s) lines += c == '\n';
  return lines;
}

void WalkLines(const TTextModel& m) {
  std::size_t previousEnd = 0;
  for (std::size_t line = 0; line < m.LineCount(); ++line) {
    const std::size_t start = m.PosAt(line, 0);
    if (m.LineOf(start) != line || m.LineStartAt(start) != start) std::abort();
    if (line > 0 && start <= previousEnd) std::abort();
    const std::size_t end = m.LineEndAt(start);
    if (end < start || m.PosAt(line, m.ColumnOf(end)) != end) std::abort();
    previousEnd = end;
  }
  if (previousEnd > m.Length()) std::abort();
}

void Edit(TTextModel& m, TFuzzInput& in) {
  for (int step = 0; step < 64 && in.Left() > 0; ++step) {
    const std::size_t at = m.Length() ? in.Word() % (m.Length() + 1) : 0;
    switch (in.Below(10)) {
      case 0: m.SetCursor(m.Snap(at), in.Byte() & 1); break;
      case 1: (void)m.TypeChar(in.Byte(), in.Byte() & 1); break;
      case 2: (void)m.NewLine(in.Byte() & 1); break;
      case 3: m.Backspace(); break;
      case 4: m.DeleteChar(); break;
      case 5: m.DeleteWord(); break;
      case 6: m.DeleteLine(); break;
      case 7: m.SetCursor(m.NextWord(m.Cursor()), true); break;
      case 8: (void)m.ReplaceSelection(in.Take(in.Below(32)), TEditKind::other); break;
      default: m.SealUndo(); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput in(data, size);
  const std::size_t textSize = in.Word();
  const std::string original(in.Take(textSize));
  TTextModel m(kLimit);
  if (!m.SetText(original)) return 0;
  const std::string loaded(m.Contiguous());
  if (loaded != original || m.LineCount() != CountLines(original)) std::abort();
  WalkLines(m);
  Edit(m, in);
  if (m.Length() > kLimit) std::abort();
  WalkLines(m);
  if (m.LineCount() != CountLines(m.Contiguous())) std::abort();
  while (m.Undo()) {
  }
  if (m.Contiguous() != original) std::abort();
  return 0;
}
