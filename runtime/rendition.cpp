#include "runtime/rendition.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace {

// Without colours the attribute's light and dark parts decide: a background lighter than
// the foreground is reverse video, a bright foreground bold, dark grey dim, and the PC
// monochrome underline attribute (blue on black) underlined.
TRendition MonochromeRendition(std::uint8_t attr, const TColourCaps& caps) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  TRendition r;
  r.reverse = bg > (fg & 0x07);
  r.bold = (fg & 0x08) && (fg & 0x07);
  r.dim = fg == 0x08;
  // The mask leaves out the blink and bright bits, so 0x09 is underlined as well as bold.
  r.underline = (attr & 0x77) == 0x01;
  r.blink = (attr & 0x80) && caps.canBlink;
  return r;
}

// An SGR sequence put together without allocating: the writer builds one for nearly every
// colour change it weighs.
class TSgr {
 public:
  void Add(int param) {
    if (count_++ > 0) bytes_[len_++] = ';';
    if (param >= 100) bytes_[len_++] = static_cast<char>('0' + param / 100);
    if (param >= 10) bytes_[len_++] = static_cast<char>('0' + param / 10 % 10);
    bytes_[len_++] = static_cast<char>('0' + param % 10);
  }
  std::size_t Size() const { return len_ + 3; }
  void AppendTo(std::string& out) const {
    out += "\x1b[";
    out.append(bytes_, len_);
    out += 'm';
  }

 private:
  char bytes_[64];  // the longest: a reset, blink and two direct colours
  std::size_t len_ = 0;
  int count_ = 0;
};

// The parameters that set a colour; `extended` is 38 for the foreground, 48 for the
// background.
void AddColour(int colour, int extended, TSgr& p) {
  if (colour >= kDirectColour) {
    const int rgb = colour - kDirectColour;
    for (int param : {extended, 2, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF}) p.Add(param);
  } else if (colour >= kIndexedColour) {
    for (int param : {extended, 5, colour - kIndexedColour}) p.Add(param);
  } else {
    p.Add(colour);
  }
}

void AddSet(const TRendition& to, TSgr& p) {
  if (to.bold) p.Add(1);
  if (to.dim) p.Add(2);
  if (to.underline) p.Add(4);
  if (to.blink) p.Add(5);
  if (to.reverse) p.Add(7);
  if (to.fg) AddColour(to.fg, 38, p);
  if (to.bg) AddColour(to.bg, 48, p);
}

// The standard VGA text-mode palette, in PC order.
constexpr std::uint32_t kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The nearest entries of the 256-colour palette: its colour cube (levels 0, 95, 135, 175,
// 215, 255) for the colours, its grey ramp for the two greys. Never 0-15, which are the
// terminal's own basic colours again.
constexpr int kPaletteIndex[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                   240, 63, 83, 87, 203, 207, 227, 231};

int Coloured(int pc, const TColourCaps& caps, bool background) {
  // Bright white is white in every default palette; as the basic colour it costs a third
  // of the bytes, which the frame's line and column indicator pays on every key.
  if (pc == 15) return background ? 107 : 97;
  return caps.form == TColourForm::direct ? kDirectColour + static_cast<int>(kVga[pc])
                                          : kIndexedColour + kPaletteIndex[pc];
}

// From the terminal's defaults: "ESC [ m" alone where nothing is set.
TSgr ResetTo(const TRendition& to) {
  TSgr reset;
  if (to != TRendition{}) {
    reset.Add(0);
    AddSet(to, reset);
  }
  return reset;
}

// The change as its parameters; none at all where there is nothing to change.
std::optional<TSgr> ChangeOf(const TRendition* from, const TRendition& to) {
  if (from && *from == to) return std::nullopt;
  TSgr full = ResetTo(to);
  if (!from) return full;
  TSgr p;
  bool intensityOff = (from->bold && !to.bold) || (from->dim && !to.dim);
  if (intensityOff) p.Add(22);  // clears bold and dim together
  if (to.bold && (!from->bold || intensityOff)) p.Add(1);
  if (to.dim && (!from->dim || intensityOff)) p.Add(2);
  if (from->underline != to.underline) p.Add(to.underline ? 4 : 24);
  if (from->blink != to.blink) p.Add(to.blink ? 5 : 25);
  if (from->reverse != to.reverse) p.Add(to.reverse ? 7 : 27);
  if (from->fg != to.fg) AddColour(to.fg ? to.fg : 39, 38, p);
  if (from->bg != to.bg) AddColour(to.bg ? to.bg : 49, 48, p);
  return p.Size() <= full.Size() ? p : full;
}

// The SGR number of a basic colour as the other of foreground and background.
int OtherSide(int colour, bool toBackground) {
  if (colour >= kIndexedColour) return colour;
  return toBackground ? colour + 10 : colour - 10;
}

// The shorter change, to `to` or to its swapped form, and the rendition it leaves.
using TLookChange = std::pair<std::optional<TSgr>, TRendition>;
TLookChange WorkOutLookChange(const TRendition* from, const TRendition& to) {
  const std::optional<TRendition> swapped = Swapped(to);
  if (from && swapped && *from == *swapped) return {std::nullopt, *from};
  std::optional<TSgr> change = ChangeOf(from, to);
  if (!from || !swapped || !change) return {change, to};
  std::optional<TSgr> other = ChangeOf(from, *swapped);
  // The same length keeps `to`: a pen in reverse video erases in the terminal's own way.
  if (other->Size() < change->Size()) return {other, *swapped};
  return {change, to};
}

std::size_t LookSlot(const TRendition& r) {
  return static_cast<std::size_t>(r.fg) * 31u + static_cast<std::size_t>(r.bg) * 7u + r.bold +
         2u * r.dim + 4u * r.blink + 8u * r.reverse + 16u * r.underline;
}

// The writer weighs the same few changes (text, frame, indicator) many times an update, and
// working one out costs a thousand instructions: the last ones found are kept, keyed by
// both looks. Per thread, as every painter may run in its own.
TLookChange LookChangeOf(const TRendition* from, const TRendition& to) {
  struct TRemembered {
    bool used = false;
    bool fromKnown = false;
    TRendition from, to;
    TLookChange change;
  };
  constexpr std::size_t kSlots = 64;
  thread_local TRemembered remembered[kSlots];
  const std::size_t slot = (LookSlot(to) * 131u + (from ? LookSlot(*from) + 1 : 0)) % kSlots;
  TRemembered& r = remembered[slot];
  if (r.used && r.fromKnown == (from != nullptr) && r.to == to && (!from || r.from == *from))
    return r.change;
  r.used = true;
  r.fromKnown = from != nullptr;
  r.from = from ? *from : TRendition{};
  r.to = to;
  r.change = WorkOutLookChange(from, to);
  return r.change;
}

}  // namespace

// Swaps bits 0 and 2 and keeps bit 1: 1 becomes 4, 6 becomes 3. Applying it twice gives the number
// back.
int AnsiColorOfPc(int pc) { return (pc & 0x02) | ((pc & 0x01) << 2) | ((pc & 0x04) >> 2); }

TRendition RenditionOf(std::uint8_t attr, const TColourCaps& caps) {
  if (caps.monochrome) return MonochromeRendition(attr, caps);
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool blinkBit = attr & 0x80;
  if (caps.form != TColourForm::basic) {
    TRendition r;
    r.fg = Coloured(fg, caps, false);
    r.blink = blinkBit && caps.canBlink;
    r.bg = Coloured(blinkBit && !caps.canBlink ? bg | 0x08 : bg, caps, true);
    return r;
  }
  bool sixteen = caps.colors >= 16;
  TRendition r;
  r.fg = AnsiColorOfPc(fg & 0x07) + ((fg & 0x08) && sixteen ? 90 : 30);
  r.bold = (fg & 0x08) && !sixteen;
  r.blink = blinkBit && caps.canBlink;
  r.bg = AnsiColorOfPc(bg) + (blinkBit && !caps.canBlink && sixteen ? 100 : 40);
  return r;
}

void AppendSgrChange(std::string& out, const TRendition* from, const TRendition& to) {
  if (std::optional<TSgr> change = ChangeOf(from, to)) change->AppendTo(out);
}

std::optional<TRendition> Swapped(const TRendition& r) {
  if (!r.fg || !r.bg || r.bold || r.dim || r.underline || r.blink) return std::nullopt;
  TRendition s = r;
  s.fg = OtherSide(r.bg, false);
  s.bg = OtherSide(r.fg, true);
  s.reverse = !r.reverse;
  return s;
}

bool SameLook(const TRendition& a, const TRendition& b) {
  if (a == b) return true;
  const std::optional<TRendition> swapped = Swapped(b);
  return swapped && *swapped == a;
}

TRendition AppendLookChange(std::string& out, const TRendition* from, const TRendition& to) {
  auto [change, pen] = LookChangeOf(from, to);
  if (change) change->AppendTo(out);
  return pen;
}

std::size_t LookChangeSize(const TRendition* from, const TRendition& to) {
  const std::optional<TSgr> change = LookChangeOf(from, to).first;
  return change ? change->Size() : 0;
}

std::string SgrChange(const TRendition* from, const TRendition& to) {
  std::string out;
  AppendSgrChange(out, from, to);
  return out;
}
