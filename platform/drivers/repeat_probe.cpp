#include "platform/drivers/repeat_probe.h"

#include "runtime/control_sequences.h"

namespace {

// The probe's row (0-based): any but the first, where a report is a modified F3.
constexpr int kRow = 1;
// Two repetitions, not one: a terminal that draws the shade two cells wide (East Asian
// ambiguous width) and repeats nothing would end one repetition where a narrow shade
// repeated once ends.
constexpr int kRepeats = 2;
// Where the cursor stands when every cell was drawn one column wide.
constexpr int kColumnWhenRepeated = 1 + kRepeats;
// An answer takes a round trip: longer than this after the question, none is coming.
constexpr int kAwaitMs = 250;

constexpr const char* kShadeUtf8 = "\xE2\x96\x91";  // U+2591, the desktop's pattern

}  // namespace

bool TRepeatProbe::Asks(const TTerminalCaps& caps, TPoint size, int rowsNeeded) const {
  return caps.repeatChar && caps.utf8 && size.y >= rowsNeeded && size.x >= kColumnWhenRepeated + 1;
}

std::string TRepeatProbe::Question(std::int64_t nowMs, int row) {
  ++unanswered_;
  askedMs_ = nowMs;
  row_ = row;
  return std::string(kShadeUtf8) + ansi::Csi(kRepeats, 'b') + "\x1b[6n" + "\r\x1b[K";
}

std::string TRepeatProbe::Ask(const TTerminalCaps& caps, TPoint size, std::int64_t nowMs) {
  if (!Asks(caps, size, kRow + 1)) return {};
  return ansi::CursorPosition(0, kRow) + Question(nowMs, kRow);
}

std::string TRepeatProbe::AskHere(const TTerminalCaps& caps, TPoint size, std::int64_t nowMs) {
  if (!Asks(caps, size, kRow + 1)) return {};
  std::string ask(1, '\r');
  ask += Question(nowMs, -1);
  return ask;
}

std::optional<bool> TRepeatProbe::Hear(TPoint report) {
  if (unanswered_ == 0 || (row_ >= 0 && report.y != row_)) return std::nullopt;
  --unanswered_;
  return report.x == kColumnWhenRepeated;
}

int TRepeatProbe::MsToAwait(std::int64_t nowMs) const {
  if (unanswered_ == 0) return 0;
  std::int64_t left = askedMs_ + kAwaitMs - nowMs;
  return left > 0 ? static_cast<int>(left) : 0;
}
