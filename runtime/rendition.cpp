#include "runtime/rendition.h"

#include <cstddef>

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
  char bytes_[48];
  std::size_t len_ = 0;
  int count_ = 0;
};

void AddSet(const TRendition& to, TSgr& p) {
  if (to.bold) p.Add(1);
  if (to.dim) p.Add(2);
  if (to.underline) p.Add(4);
  if (to.blink) p.Add(5);
  if (to.reverse) p.Add(7);
  if (to.fg) p.Add(to.fg);
  if (to.bg) p.Add(to.bg);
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

}  // namespace

int AnsiColorOfPc(int pc) { return (pc & 0x02) | ((pc & 0x01) << 2) | ((pc & 0x04) >> 2); }

TRendition RenditionOf(std::uint8_t attr, const TColourCaps& caps) {
  if (caps.monochrome) return MonochromeRendition(attr, caps);
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool blinkBit = attr & 0x80;
  bool sixteen = caps.colors >= 16;
  TRendition r;
  r.fg = AnsiColorOfPc(fg & 0x07) + ((fg & 0x08) && sixteen ? 90 : 30);
  r.bold = (fg & 0x08) && !sixteen;
  r.blink = blinkBit && caps.canBlink;
  r.bg = AnsiColorOfPc(bg) + (blinkBit && !caps.canBlink && sixteen ? 100 : 40);
  return r;
}

void AppendSgrChange(std::string& out, const TRendition* from, const TRendition& to) {
  if (from && *from == to) return;
  const TSgr full = ResetTo(to);
  if (!from) {
    full.AppendTo(out);
    return;
  }
  TSgr p;
  bool intensityOff = (from->bold && !to.bold) || (from->dim && !to.dim);
  if (intensityOff) p.Add(22);  // clears bold and dim together
  if (to.bold && (!from->bold || intensityOff)) p.Add(1);
  if (to.dim && (!from->dim || intensityOff)) p.Add(2);
  if (from->underline != to.underline) p.Add(to.underline ? 4 : 24);
  if (from->blink != to.blink) p.Add(to.blink ? 5 : 25);
  if (from->reverse != to.reverse) p.Add(to.reverse ? 7 : 27);
  if (from->fg != to.fg) p.Add(to.fg ? to.fg : 39);
  if (from->bg != to.bg) p.Add(to.bg ? to.bg : 49);
  (p.Size() <= full.Size() ? p : full).AppendTo(out);
}

std::string SgrChange(const TRendition* from, const TRendition& to) {
  std::string out;
  AppendSgrChange(out, from, to);
  return out;
}
