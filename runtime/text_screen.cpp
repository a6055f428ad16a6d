#include "runtime/text_screen.h"

#include <algorithm>

#include "runtime/cp437.h"
#include "runtime/rendition.h"
#include "runtime/terminal_io.h"

namespace runtime {
namespace {

// The text screen's colours: the sixteen PC colours with blinking, as a colour terminal
// shows them.
constexpr TColourCaps kTextScreenColours{};

TextCells BlankCells() {
  TextCells cells{};
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = ' ';
    cells[i + 1] = kNormalAttribute;
  }
  return cells;
}

// Attribute 0x07, the console's normal colours, is the terminal's own default.
TRendition TextRendition(std::uint8_t attr) {
  return attr == kNormalAttribute ? TRendition{} : RenditionOf(attr, kTextScreenColours);
}

// The shortest SGR sequence that takes the terminal from `from` to `to`.
void AppendSgr(std::string& out, std::uint8_t from, std::uint8_t to) {
  const TRendition shown = TextRendition(from);
  out += SgrChange(&shown, TextRendition(to));
}

// A cursor movement by `n` (>= 1) with the final byte `final`: "\x1b[C", "\x1b[12C".
std::string Relative(int n, char final) {
  std::string move = "\x1b[";
  if (n > 1) move += std::to_string(n);
  move += final;
  return move;
}

std::string Absolute(int row, int column) {
  std::string move = "\x1b[";
  if (row > 0 || column > 0) move += std::to_string(row + 1);
  if (column > 0) {
    move += ';';
    move += std::to_string(column + 1);
  }
  move += 'H';
  return move;
}

std::string FromRowStart(int to) {
  std::string move = "\r";
  if (to > 0) move += Relative(to, 'C');
  return move;
}

std::string Horizontal(int from, int to) {
  if (to == from) return {};
  std::string direct = to > from ? Relative(to - from, 'C') : from - to == 1 ? std::string("\b") : Relative(from - to, 'D');
  std::string fromStart = FromRowStart(to);
  return fromStart.size() < direct.size() ? fromStart : direct;
}

int DigitCount(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

}  // namespace

TextCells& TextScreen() {
  static TextCells cells = BlankCells();
  return cells;
}

struct TextScreenPainter::Output {
  std::string bytes;
  std::uint8_t attr = kNormalAttribute;  // the SGR state the terminal is in
  int row = -1;                          // where the terminal cursor is; -1: not known
  int column = -1;

  // The shorter of an absolute and a relative move; relative ones need a known place.
  void MoveTo(int r, int c) {
    std::string move = Absolute(r, c);
    if (row >= 0 && column >= 0) {
      std::string relative = (r > row ? Relative(r - row, 'B') : r < row ? Relative(row - r, 'A') : std::string{}) +
                             Horizontal(column, c);
      if (relative.size() < move.size()) move = std::move(relative);
    }
    bytes += move;
    row = r;
    column = c;
  }
  void SetAttr(std::uint8_t a) {
    if (a == attr) return;
    AppendSgr(bytes, attr, a);
    attr = a;
  }
};

void TextScreenPainter::PaintCell(Output& out, int row, int column, std::uint8_t ch,
                                  std::uint8_t attr) const {
  if (out.row != row || out.column < 0 || out.column > column) {
    out.MoveTo(row, column);
  } else if (out.column < column) {
    // Across a gap of unchanged cells: write them again when that is shorter than a
    // cursor-forward sequence.
    const int gap = column - out.column;
    const std::size_t forwardCost = 3 + (gap > 1 ? DigitCount(gap) : 0);
    std::size_t rewriteCost = 0;
    for (int c = out.column; c < column && rewriteCost <= forwardCost; ++c) {
      const std::size_t i = static_cast<std::size_t>(row * kTextRowBytes + 2 * c);
      rewriteCost += shown_[i + 1] == out.attr ? cp437::Utf8(shown_[i]).size() : forwardCost + 1;
    }
    if (rewriteCost <= forwardCost) {
      for (int c = out.column; c < column; ++c) {
        out.bytes += cp437::Utf8(shown_[static_cast<std::size_t>(row * kTextRowBytes + 2 * c)]);
      }
    } else {
      out.bytes += Relative(gap, 'C');
    }
  }
  out.SetAttr(attr);
  out.bytes += cp437::Utf8(ch);
  out.column = column + 1;
}

std::string TextScreenPainter::Paint(std::span<const std::uint8_t, kTextScreenBytes> cells,
                                     TextCursor cursor, int terminalColumns, int terminalRows) {
  const int columns = std::clamp(terminalColumns, 1, kTextColumns);
  const int rows = std::clamp(terminalRows, 1, kTextRows);
  Output out;
  if (!known_ || terminalColumns != columns_ || terminalRows != rows_) {
    out.bytes = "\x1b[0m\x1b[H\x1b[2J";
    out.row = 0;
    out.column = 0;
    shown_ = BlankCells();
    known_ = true;
    columns_ = terminalColumns;
    rows_ = terminalRows;
  } else {
    out.row = terminalCursor_.row;
    out.column = terminalCursor_.column;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * kTextRowBytes + 2 * c);
      if (cells[i] == shown_[i] && cells[i + 1] == shown_[i + 1]) continue;
      PaintCell(out, r, c, cells[i], cells[i + 1]);
      shown_[i] = cells[i];
      shown_[i + 1] = cells[i + 1];
      // Past the terminal's last column the cursor waits to wrap: its place is not known.
      if (out.column >= terminalColumns) out.column = -1;
    }
  }
  out.SetAttr(kNormalAttribute);
  const TextCursor target{std::clamp(cursor.column, 0, columns - 1), std::clamp(cursor.row, 0, rows - 1)};
  if (out.row != target.row || out.column != target.column) out.MoveTo(target.row, target.column);
  terminalCursor_ = target;
  return std::move(out.bytes);
}

namespace {
TextScreenPainter& ThePainter() {
  static TextScreenPainter painter;
  return painter;
}
}  // namespace

void ShowTextScreen(TextCursor cursor) {
  const TerminalSize size = QueryTerminalSize();
  const std::string bytes = ThePainter().Paint(TextScreen(), cursor, size.columns, size.rows);
  if (!bytes.empty()) WriteToTerminal(bytes);
}

void ForgetShownTextScreen() { ThePainter().Forget(); }

}  // namespace runtime
