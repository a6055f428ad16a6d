#include "platform/drivers/input_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/keys.h"
#include "platform/drivers/paste_text.h"
#include "runtime/utf8_text.h"

namespace {

constexpr char kEsc = 0x1B;
constexpr std::string_view kPasteEnd = "\x1b[201~";
// Longer than any sequence we know; a longer run without a final byte is noise.
constexpr std::size_t kMaxSequence = 48;
constexpr int kMaxNumber = 1 << 20;

bool IsParamByte(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediateByte(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }

// The numbers of "n;n;n" (empty fields are 0; sub-parameters after ':' are ignored).
std::vector<int> SplitParams(std::string_view p) {
  std::vector<int> out(1, 0);
  bool sub = false;
  for (char c : p) {
    if (c == ';') {
      out.push_back(0);
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9' && !sub) {
      out.back() = std::min(kMaxNumber, out.back() * 10 + (c - '0'));
    }
  }
  return out;
}

int ModParamOf(std::uint8_t mods) { return mods + 1; }

// Mouse buttons as terminals number them (0 left, 1 middle, 2 right) to mb* bits.
std::uint8_t ButtonBit(int button) {
  switch (button) {
    case 0: return mbLeftButton;
    case 1: return mbMiddleButton;
    case 2: return mbRightButton;
    default: return 0;
  }
}

}  // namespace

void TInputDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  // Bytes that waited past their deadline belong to an earlier key press.
  if (MsUntilDeadline(nowMs) == 0) Decode(true);
  pending_.append(bytes);
  lastByteMs_ = nowMs;
  Decode(false);
}

void TInputDecoder::Poll(std::int64_t nowMs) {
  if (MsUntilDeadline(nowMs) == 0) Decode(true);
}

bool TInputDecoder::Take(TInputItem& item) {
  if (out_.empty()) return false;
  item = std::move(out_.front());
  out_.pop_front();
  return true;
}

bool TInputDecoder::TakeCursorReport(TPoint& at) {
  auto report = std::find_if(out_.begin(), out_.end(), [](const TInputItem& item) {
    return item.kind == TInputKind::cursorReport;
  });
  if (report == out_.end()) return false;
  at = report->where;
  out_.erase(report);
  return true;
}

int TInputDecoder::MsUntilDeadline(std::int64_t nowMs) const {
  int limit;
  if (inPaste_) {
    limit = options_.pasteIdleMs;
  } else if (!pending_.empty()) {
    limit = options_.escDelayMs;
  } else {
    return -1;
  }
  std::int64_t left = lastByteMs_ + limit - nowMs;
  return left <= 0 ? 0 : static_cast<int>(std::min<std::int64_t>(left, limit));
}

void TInputDecoder::Decode(bool flush) {
  std::size_t pos = 0;
  while (pos < pending_.size()) {
    std::size_t used = Step(std::string_view(pending_).substr(pos), flush);
    if (used == 0) break;
    pos += used;
  }
  pending_.erase(0, pos);
  if (flush && inPaste_) EndPaste();
  if (flush) skipping_ = TSkip::none;
}

std::size_t TInputDecoder::Step(std::string_view s, bool flush) {
  if (inPaste_) return PasteBody(s, flush);
  if (skipping_ != TSkip::none)
    if (std::size_t used = SkipRestOfSequence(s)) return used;
  auto b = static_cast<unsigned char>(s[0]);
  if (b == kEsc) return Escape(s, flush);
  if (b < 0x80) {
    EmitKey(PlainByte(b));
    return 1;
  }
  return HighByte(s, flush);
}

std::size_t TInputDecoder::Escape(std::string_view s, bool flush) {
  if (s.size() < 2) {
    if (!flush) return 0;
    EmitKey({kbEsc, 0});
    return 1;
  }
  char next = s[1];
  if (next == '[') return Csi(s, flush, 0);
  if (next == 'O') return Ss3(s, flush, 0);
  if (next == kEsc) {
    // ESC ESC [ ... is Alt with a sequence (rxvt); otherwise the first Esc is a key.
    if (s.size() < 3 && !flush) return 0;
    if (s.size() >= 3 && (s[2] == '[' || s[2] == 'O')) {
      std::string_view rest = s.substr(1);
      std::size_t used = s[2] == '[' ? Csi(rest, flush, kModAlt) : Ss3(rest, flush, kModAlt);
      return used == 0 ? 0 : used + 1;
    }
    EmitKey({kbEsc, 0});
    return 1;
  }
  auto c = static_cast<unsigned char>(next);
  if (c >= 0x80) return AltHighByte(s, flush);
  EmitKey(ModifiedChar(c, kModAlt));
  return 2;
}

std::size_t TInputDecoder::CutShort(std::string_view s) {
  if (s.size() == 2) EmitKey(ModifiedChar(static_cast<unsigned char>(s[1]), kModAlt));
  return s.size();
}

std::size_t TInputDecoder::Csi(std::string_view s, bool flush, std::uint8_t extraMods) {
  if (s.size() < 3) return flush ? CutShort(s) : 0;
  switch (s[2]) {
    case 'M': return X10Mouse(s, flush);
    case '<': return SgrMouse(s, flush);
    case '[':
      if (s.size() < 4) return flush ? CutShort(s) : 0;
      if (TKeyPress k = LinuxConsoleKey(s[3]); k.keyCode)
        EmitKey(ModifiedKey(k.keyCode, extraMods));
      return 4;
    default: return CsiGeneric(s, flush, extraMods);
  }
}

std::size_t TInputDecoder::CsiGeneric(std::string_view s, bool flush, std::uint8_t extraMods) {
  // A minus before the numbers: a cursor report with a row above the screen (ESC [ -2;5 R),
  // which libvterm sends once a resize moved its cursor up out of it. No key starts so.
  const bool minus = s[2] == '-';
  const std::size_t paramStart = minus ? 3 : 2;
  std::size_t i = paramStart;
  while (i < s.size() && IsParamByte(s[i])) ++i;
  std::size_t paramEnd = i;
  // rxvt ends modified keys with '$' (an intermediate byte elsewhere): take it as final.
  bool rxvtDollar = i < s.size() && s[i] == '$' && i > paramStart;
  if (!rxvtDollar)
    while (i < s.size() && IsIntermediateByte(s[i])) ++i;
  if (i > kMaxSequence) {
    // No key is this long: drop it whole, also the rest of it still to come, so that a
    // sequence split across reads goes as it would in one.
    if (i >= s.size()) {
      skipping_ = paramEnd == i ? TSkip::params : TSkip::intermediates;
      return i;
    }
    return IsFinalByte(s[i]) ? i + 1 : i;
  }
  if (i >= s.size()) return flush ? CutShort(s) : 0;
  char final = s[i];
  if (!rxvtDollar && !IsFinalByte(final)) return i;  // broken off: drop what came
  std::size_t used = i + 1;
  std::string_view params = s.substr(paramStart, paramEnd - paramStart);
  if (!params.empty() && (params[0] < '0' || params[0] > ';')) return used;  // private reply
  if (paramEnd != i && !rxvtDollar) return used;  // intermediates: no key of ours

  std::vector<int> p = SplitParams(params);
  if (minus) {
    if (final == 'R' && p.size() == 2 && p[1] >= 1) {
      if (extraMods) EmitKey({kbEsc, 0});
      EmitCursorReport(p[1] - 1, -p[0] - 1);
    }
    return used;
  }
  int modParam = p.size() > 1 ? p[1] : 1;
  // Older terminals send a lone modifier number before a letter: ESC [ 5 C for Ctrl+Right.
  if (p.size() == 1 && final >= 'A' && final <= 'D' && p[0] > 1) modParam = p[0];
  std::uint8_t mods = static_cast<std::uint8_t>(ModsOfParam(modParam) | extraMods);
  if (final == '~' && p[0] == 200) {
    inPaste_ = true;
    pasteRaw_.clear();
    return used;
  }
  // A cursor position report: CSI row;column R. At row 1 it is the same bytes as a modified
  // F3 (CSI 1;2 R is Shift+F3), which it stays unless a report is awaited; no key sends a
  // first number above 1 there, nor a 0 (the row above the screen, where libvterm may
  // report a cursor after a resize).
  const bool rowAbove = p[0] == 0 && !params.empty() && params[0] == '0';
  if (final == 'R' && p.size() == 2 && (p[0] >= 2 || rowAbove || (p[0] == 1 && reportAwaited_)) &&
      p[1] >= 1) {
    if (extraMods) EmitKey({kbEsc, 0});  // an Esc typed just before the report came
    EmitCursorReport(p[1] - 1, p[0] - 1);
    return used;
  }
  if (final == '~' && p[0] == 27 && p.size() >= 3) {  // modified key by code point
    EmitKey(ModifiedChar(static_cast<char32_t>(p[2]), mods));
  } else if (final == 'u') {
    EmitKey(ModifiedChar(static_cast<char32_t>(p[0]), mods));
  } else {
    EmitKey(CsiKey(p[0], ModParamOf(mods), final));
  }
  return used;
}

std::size_t TInputDecoder::SkipRestOfSequence(std::string_view s) {
  // The same steps CsiGeneric takes in one read: parameters, then intermediates (a '$'
  // right after the parameters ends it as rxvt's final), then the final byte.
  std::size_t i = 0;
  if (skipping_ == TSkip::params) {
    while (i < s.size() && IsParamByte(s[i])) ++i;
    if (i < s.size() && s[i] == '$') {
      skipping_ = TSkip::none;
      return i;
    }
    if (i < s.size()) skipping_ = TSkip::intermediates;
  }
  while (i < s.size() && IsIntermediateByte(s[i])) ++i;
  if (i == s.size()) return i;
  skipping_ = TSkip::none;
  return IsFinalByte(s[i]) ? i + 1 : i;
}

std::size_t TInputDecoder::Ss3(std::string_view s, bool flush, std::uint8_t extraMods) {
  std::size_t i = 2;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';') && i < kMaxSequence) ++i;
  if (i >= s.size()) return flush ? CutShort(s) : 0;
  if (!IsFinalByte(s[i])) return i;
  std::vector<int> p = SplitParams(s.substr(2, i - 2));
  int modParam = p.back() > 0 ? p.back() : 1;
  std::uint8_t mods = static_cast<std::uint8_t>(ModsOfParam(modParam) | extraMods);
  EmitKey(Ss3Key(ModParamOf(mods), s[i]));
  return i + 1;
}

std::size_t TInputDecoder::HighByte(std::string_view s, bool flush) {
  char32_t cp = 0;
  int length = utf8_text::Decode(s, cp);
  if (length == 0 && !flush) return 0;  // more bytes may complete the character
  if (length > 0) {
    // A character without a code page byte is still a key: a view that holds UTF-8 takes
    // it, and one that cannot leaves it to ring the bell (TProgram::EventError).
    EmitKey(ModifiedChar(cp, 0));
    return static_cast<std::size_t>(length);
  }
  // A byte that starts no character: an Alt key where the terminal sends them so (it cannot
  // be text), else nothing typed.
  auto b = static_cast<unsigned char>(s[0]);
  if (options_.eightBitAlt)
    EmitKey(ModifiedChar(b & 0x7F, kModAlt));
  else
    unmappable_ = true;
  return 1;
}

// Esc and a high byte: Alt with the character it starts, or a lone Esc before a byte that
// the next step takes on its own.
std::size_t TInputDecoder::AltHighByte(std::string_view s, bool flush) {
  char32_t cp = 0;
  int length = utf8_text::Decode(s.substr(1), cp);
  if (length == 0 && !flush) return 0;
  if (length > 0) {
    EmitKey(ModifiedChar(cp, kModAlt));
    return static_cast<std::size_t>(length) + 1;
  }
  EmitKey({kbEsc, 0});
  return 1;
}

std::size_t TInputDecoder::PasteBody(std::string_view s, bool flush) {
  std::size_t end = s.find(kPasteEnd);
  if (end != std::string_view::npos) {
    pasteRaw_.append(s.substr(0, end));
    EndPaste();
    return end + kPasteEnd.size();
  }
  // Keep back a tail that may be the start of the end marker.
  std::size_t keep = 0;
  for (std::size_t k = std::min(s.size(), kPasteEnd.size() - 1); k > 0; --k)
    if (s.substr(s.size() - k) == kPasteEnd.substr(0, k)) {
      keep = k;
      break;
    }
  if (flush) keep = 0;
  pasteRaw_.append(s.substr(0, s.size() - keep));
  return s.size() - keep;
}

void TInputDecoder::EndPaste() {
  TInputItem item;
  item.kind = TInputKind::paste;
  item.event.what = evPaste;
  item.event.paste = PasteText(pasteRaw_, options_.utf8);
  pasteRaw_.clear();
  inPaste_ = false;
  out_.push_back(std::move(item));
}

namespace {

// A byte carries a coordinate up to 222 (0-based); terminals send 0 for the one past it,
// where they hold every position beyond, so a press on a wide screen's right part keeps
// there instead of falling on the first column.
int X10Coordinate(char byte) {
  constexpr int kPastLimit = 255 - 32;
  auto b = static_cast<unsigned char>(byte);
  return b == 0 ? kPastLimit : b - 33;
}

}  // namespace

std::size_t TInputDecoder::X10Mouse(std::string_view s, bool flush) {
  if (s.size() < 6) return flush ? s.size() : 0;
  int cb = static_cast<unsigned char>(s[3]) - 32;
  int column = X10Coordinate(s[4]);
  int row = X10Coordinate(s[5]);
  if (cb < 0) return 6;
  bool motion = cb & 32;
  bool release = (cb & 3) == 3 && !(cb & 64);
  EmitMouse(column, row, release ? -1 : (cb & 64) | (cb & 3), release, motion);
  return 6;
}

std::size_t TInputDecoder::SgrMouse(std::string_view s, bool flush) {
  std::size_t i = 3;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';') && i < kMaxSequence) ++i;
  if (i >= s.size()) return flush ? s.size() : 0;
  if (s[i] != 'M' && s[i] != 'm') return IsFinalByte(s[i]) ? i + 1 : i;
  std::vector<int> p = SplitParams(s.substr(3, i - 3));
  if (p.size() != 3) return i + 1;
  int cb = p[0];
  EmitMouse(p[1] - 1, p[2] - 1, (cb & 64) | (cb & 3), s[i] == 'm', cb & 32);
  return i + 1;
}

// `button`: 0..2 as terminals number them, 64/65 wheel steps, 3 for "none" (a motion
// report without buttons), -1 for "all released" (the legacy form's release).
void TInputDecoder::EmitMouse(int column, int row, int button, bool release, bool motion) {
  if (button >= 64) {
    if (button > 65) return;  // horizontal wheel: nothing views could do with it
  } else if (button < 0) {
    mouseButtons_ = 0;
  } else if (motion) {
    if (button == 3) mouseButtons_ = 0;  // the terminal says nothing is held
  } else if (release) {
    mouseButtons_ &= static_cast<std::uint8_t>(~ButtonBit(button));
  } else {
    mouseButtons_ |= ButtonBit(button);
  }
  TInputItem item;
  item.kind = TInputKind::mouse;
  item.where = {std::max(0, column), std::max(0, row)};
  item.buttons = mouseButtons_;
  item.wheel = button == 64 ? mwUp : button == 65 ? mwDown : 0;
  out_.push_back(item);
}

void TInputDecoder::EmitCursorReport(int column, int row) {
  TInputItem item;
  item.kind = TInputKind::cursorReport;
  item.where = {column, row};
  out_.push_back(item);
}

void TInputDecoder::EmitKey(TKeyPress key) {
  if (key.keyCode == 0 && key.codePoint == 0) return;
  TInputItem item;
  item.kind = TInputKind::key;
  item.event = TEvent::Key(key.keyCode, key.shiftState, key.codePoint);
  out_.push_back(std::move(item));
}
