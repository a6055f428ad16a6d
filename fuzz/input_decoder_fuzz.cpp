// The input decoder on any bytes, split into reads at any points and at any times: it must
// take every byte without crashing, never give a paste that grows without bound, and decode
// the same whether the bytes come in one read or in pieces, as long as no pause falls
// inside a sequence.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/drivers/input_decoder.h"

namespace {

// The items, and apart from them the cursor reports, taken out after every read as the
// terminal backend does.
struct TDecoded {
  std::vector<TInputItem> items;
  std::vector<TPoint> reports;
};

TDecoded Decode(TInputDecoder::TOptions options, std::string_view bytes,
                const std::vector<std::size_t>& cuts) {
  TInputDecoder d(options);
  TDecoded out;
  auto takeReports = [&] {
    for (TPoint at; d.TakeCursorReport(at);) out.reports.push_back(at);
  };
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    if (cut <= from || cut >= bytes.size()) continue;
    d.Feed(bytes.substr(from, cut - from), 0);
    takeReports();
    from = cut;
  }
  d.Feed(bytes.substr(from), 0);
  takeReports();
  d.Poll(1'000'000);
  takeReports();
  for (TInputItem item; d.Take(item);) out.items.push_back(item);
  return out;
}

bool Same(const TInputItem& a, const TInputItem& b) {
  return a.kind == b.kind && a.event.what == b.event.what &&
         a.event.keyDown.keyCode == b.event.keyDown.keyCode &&
         a.event.keyDown.shiftState == b.event.keyDown.shiftState &&
         a.event.keyDown.codePoint == b.event.keyDown.codePoint && a.event.paste == b.event.paste &&
         a.where.x == b.where.x && a.where.y == b.where.y && a.buttons == b.buttons &&
         a.wheel == b.wheel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput in(data, size);
  TInputDecoder::TOptions options;
  const std::uint8_t flags = in.Byte();
  options.utf8 = flags & 1;
  options.eightBitAlt = flags & 2;
  std::vector<std::size_t> cuts;
  for (unsigned n = in.Below(8); n > 0; --n) cuts.push_back(in.Word());
  const std::string_view bytes = in.Rest();

  const TDecoded whole = Decode(options, bytes, {});
  const TDecoded pieces = Decode(options, bytes, cuts);
  if (whole.items.size() != pieces.items.size() || whole.reports != pieces.reports) std::abort();
  for (std::size_t i = 0; i < whole.items.size(); ++i)
    if (!Same(whole.items[i], pieces.items[i])) std::abort();
  for (const TInputItem& item : whole.items)
    if (item.kind == TInputKind::cursorReport) std::abort();  // every report was taken out

  // The same bytes with pauses between the reads: anything may come out, but safely.
  TInputDecoder timed(options);
  std::int64_t now = 0;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    if (cut <= from || cut >= bytes.size()) continue;
    timed.Feed(bytes.substr(from, cut - from), now);
    now += (cut & 1) ? 5 : 3000;
    timed.Poll(now);
    from = cut;
  }
  timed.Feed(bytes.substr(from), now);
  timed.Poll(now + 1'000'000);
  for (TInputItem item; timed.Take(item);)
    if (item.event.paste.size() > bytes.size()) std::abort();
  return 0;
}
