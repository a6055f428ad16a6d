#include "tests/support/pane_cells.h"

#include "runtime/grapheme.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tmuxtest {
namespace {

// "97;40", "0" and "" (a reset) alike.
std::vector<int> SgrParameters(const std::string& params) {
  std::vector<int> values;
  std::size_t start = 0;
  // The <= lets an empty string give one 0, which is a reset, and lets "5;" give 5 and 0.
  while (start <= params.size()) {
    const std::size_t end = std::min(params.find(';', start), params.size());
    values.push_back(end > start ? std::atoi(params.substr(start, end - start).c_str()) : 0);
    start = end + 1;
  }
  return values;
}

// On a terminal of 256 colours the program draws the PC's colours as the palette entries
// nearest their VGA values (bright white stays the basic one): read back, they are the PC's
// colours (as terminal colours 0-15) like the basic forms of a 16-colour terminal.
int PcColourOfPaletteEntry(int entry) {
  static constexpr int kVgaEntries[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                          240, 63, 83, 87, 203, 207, 227};
  for (int pc = 0; pc < 15; ++pc)
    if (kVgaEntries[pc] == entry) return AnsiOfPc(pc);
  return entry;
}

// The pen as tmux reports it; reverse video of two given colours reads back as the colours
// the other way round, which is how the cell looks (the program draws either form).
struct Pen {
  Cell cell;
  bool reverse = false;
  Cell Look() const {
    Cell shown = cell;
    if (reverse && cell.fg != -1 && cell.bg != -1) std::swap(shown.fg, shown.bg);
    return shown;
  }
};

void ApplySgr(const std::string& params, Pen& p) {
  Cell& pen = p.cell;
  const std::vector<int> values = SgrParameters(params);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    if (v == 0)
      p = Pen{};
    else if (v == 7 || v == 27)
      p.reverse = v == 7;
    else if (v == 5)
      pen.blink = true;
    else if (v == 25)
      pen.blink = false;
    else if (v >= 30 && v <= 37)
      pen.fg = v - 30;
    else if (v == 39)
      pen.fg = -1;
    else if (v >= 40 && v <= 47)
      pen.bg = v - 40;
    else if (v == 49)
      pen.bg = -1;
    else if (v >= 90 && v <= 97)
      pen.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107)
      pen.bg = v - 100 + 8;
    else if ((v == 38 || v == 48) && i + 2 < values.size() && values[i + 1] == 5) {
      (v == 38 ? pen.fg : pen.bg) = PcColourOfPaletteEntry(values[i + 2]);
      i += 2;
    }
  }
}

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
}

// The final byte of the control sequence whose parameters start at `from`, or npos.
std::size_t CsiFinal(const std::string& text, std::size_t from) {
  // Parameter and intermediate bytes lie below 0x40, so for "?25h" the search stops at the h.
  for (std::size_t i = from; i < text.size(); ++i)
    if (text[i] >= 0x40 && text[i] <= 0x7E) return i;
  return std::string::npos;
}

// Past an escape sequence's intermediate bytes and its final byte, from just after ESC.
std::size_t EscapeEnd(const std::string& text, std::size_t from) {
  while (from < text.size() && text[from] >= 0x20 && text[from] <= 0x2F) ++from;
  return std::min(from + 1, text.size());
}

}  // namespace

CellRows ParseCapture(const std::string& text, int width, int height) {
  CellRows rows(1);
  Pen pen;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      rows.emplace_back();
      ++i;
    } else if (text.compare(i, 2, "\x1b[") == 0) {
      const std::size_t end = CsiFinal(text, i + 2);
      if (end == std::string::npos) break;
      if (text[end] == 'm') ApplySgr(text.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else if (text[i] == '\x1b') {
      i = EscapeEnd(text, i + 1);  // a character-set switch or the like: not a cell
    } else {
      // A character with its marks is one cell, a wide one two (the second holds no glyph).
      Cell cell = pen.Look();
      const std::size_t n = std::max(grapheme::ClusterEnd(text, i),
                                     i + Utf8Length(static_cast<unsigned char>(text[i])));
      cell.glyph = text.substr(i, n - i);
      rows.back().push_back(cell);
      if (grapheme::ClusterWidth(cell.glyph) == 2) {
        cell.glyph.clear();
        rows.back().push_back(cell);
      }
      i = n;
    }
  }
  rows.resize(static_cast<std::size_t>(height));
  for (auto& row : rows) row.resize(static_cast<std::size_t>(width));
  return rows;
}

// Bits 1 and 3 stay while bits 0 and 2 trade places: 6 (binary 110) becomes 3 (011).
int AnsiOfPc(int pc) { return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

}  // namespace tmuxtest
