/*
 * Turns a PC attribute byte into a terminal rendition and writes the escape sequence between two
 * renditions. RenditionOf yields colour numbers, or only style flags on a monochrome terminal.
 * SgrChange builds a full sequence that starts from a reset and one holding just the differences,
 * and returns the shorter. Both leave a colour of 0 to mean the terminal's default.
 */
#include "runtime/rendition.h"

#include <vector>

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

// An empty list would give "ESC[m", which terminals take as a reset, so callers must pass at least
// one number.
std::string Join(const std::vector<int>& params) {
  std::string s = "\x1b[";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) s += ';';
    s += std::to_string(params[i]);
  }
  return s + 'm';
}

void AddSet(const TRendition& to, std::vector<int>& p) {
  if (to.bold) p.push_back(1);
  if (to.dim) p.push_back(2);
  if (to.underline) p.push_back(4);
  if (to.blink) p.push_back(5);
  if (to.reverse) p.push_back(7);
  if (to.fg) p.push_back(to.fg);
  if (to.bg) p.push_back(to.bg);
}

}  // namespace

// Swaps bits 0 and 2 and keeps bit 1: 1 becomes 4, 6 becomes 3. Applying it twice gives the number
// back.
int AnsiColorOfPc(int pc) { return (pc & 0x02) | ((pc & 0x01) << 2) | ((pc & 0x04) >> 2); }

TRendition RenditionOf(std::uint8_t attr, const TColourCaps& caps) {
  if (caps.monochrome) return MonochromeRendition(attr, caps);
  // Bits 0-3 are the foreground, 4-6 the background and 7 blink. With 16 colours 0x1F gives 97 on
  // 44; with 8 it gives bold 37 on 44.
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

std::string SgrChange(const TRendition* from, const TRendition& to) {
  std::vector<int> reset{0};
  AddSet(to, reset);
  if (!from) return Join(reset);
  // Has to come before the differences are joined: an empty list would reset the terminal.
  if (*from == to) return {};
  std::vector<int> p;
  bool intensityOff = (from->bold && !to.bold) || (from->dim && !to.dim);
  if (intensityOff) p.push_back(22);  // clears bold and dim together
  // 22 has also cleared what `to` still wants, so it is sent again: from bold to dim gives "22;2".
  if (to.bold && (!from->bold || intensityOff)) p.push_back(1);
  if (to.dim && (!from->dim || intensityOff)) p.push_back(2);
  if (from->underline != to.underline) p.push_back(to.underline ? 4 : 24);
  if (from->blink != to.blink) p.push_back(to.blink ? 5 : 25);
  if (from->reverse != to.reverse) p.push_back(to.reverse ? 7 : 27);
  if (from->fg != to.fg) p.push_back(to.fg ? to.fg : 39);
  if (from->bg != to.bg) p.push_back(to.bg ? to.bg : 49);
  std::string incremental = Join(p);
  std::string full = Join(reset);
  // Dropping bold, underline and blink with default colours would take "22;24;25", so the plain
  // "0" wins; on a tie the differences are sent.
  return incremental.size() <= full.size() ? incremental : full;
}
