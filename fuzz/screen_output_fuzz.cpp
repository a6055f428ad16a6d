// The output writer against a real terminal emulator: a script from the input changes a
// screen of any size (runs of any code page 437 byte in any attribute, rows slid sideways
// as typing and scrolling do) over several updates, under terminal profiles with and without
// each editing function. After every update the emulator must show exactly our screen, and
// the cursor where it was asked to be.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/drivers/output_writer.h"
#include "tests/drivers/writer_check.h"

namespace {

TTerminalCaps Profile(TFuzzInput& in) {
  TTerminalCaps caps;
  switch (in.Below(4)) {
    case 0: caps = writer_check::Utf8Caps(16, true); break;
    case 1: caps = writer_check::Utf8Caps(8, false); break;
    case 2: caps = writer_check::AsciiCaps(); break;
    default: caps = writer_check::MonochromeCaps(); break;
  }
  const std::uint8_t functions = in.Byte();
  std::string editing;
  for (int bit = 0; bit < 5; ++bit)
    if (functions & (1 << bit)) editing += "iderb"[bit];
  return writer_check::With(caps, editing);
}

void Change(TScreenBuffer& screen, TFuzzInput& in) {
  for (unsigned n = 1 + in.Below(12); n > 0; --n) {
    const int y = static_cast<int>(in.Below(screen.Height()));
    const int x = static_cast<int>(in.Below(screen.Width()));
    const int len = 1 + static_cast<int>(in.Below(screen.Width() - x));
    if (in.Byte() & 1) {
      const TScreenCell cell{in.Byte(), in.Byte()};
      for (int i = 0; i < len; ++i) screen.At(x + i, y) = cell;
    } else {
      // Slide the stretch by one or more columns, as inserted or deleted text does.
      const int by = 1 + static_cast<int>(in.Below(4));
      TScreenCell* row = screen.Row(y);
      if (in.Byte() & 1)
        for (int i = x + len - 1; i >= x + by; --i) row[i] = row[i - by];
      else
        for (int i = x; i + by < x + len; ++i) row[i] = row[i + by];
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput in(data, size);
  const TTerminalCaps caps = Profile(in);
  const int width = 1 + static_cast<int>(in.Below(80));
  const int height = 1 + static_cast<int>(in.Below(25));
  TOutputWriter writer(caps);
  TGlyphTable glyphs(caps);
  VtScreen vt(width, height, caps.utf8);
  TScreenBuffer screen(width, height);
  const unsigned updates = 1 + in.Below(4);
  for (unsigned update = 0; update < updates; ++update) {
    Change(screen, in);
    const TPoint cursor{static_cast<int>(in.Below(width)), static_cast<int>(in.Below(height))};
    const bool visible = in.Byte() & 1;
    vt.Feed(writer.Update(screen, cursor, visible, false));
    const auto same = writer_check::SameScreen(vt, screen, caps, glyphs);
    if (!same) {
      std::fprintf(stderr, "update %u: %s\n", update, same.message());
      std::abort();
    }
    if (visible && (vt.CursorX() != cursor.x || vt.CursorY() != cursor.y)) {
      std::fprintf(stderr, "update %u: cursor at (%d,%d), wanted (%d,%d)\n", update, vt.CursorX(),
                   vt.CursorY(), cursor.x, cursor.y);
      std::abort();
    }
  }
  return 0;
}
