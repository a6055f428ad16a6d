#include "runtime/text_screen.h"

#include <algorithm>

#include "runtime/cp437.h"
#include "runtime/cursor_moves.h"
#include "runtime/locale_charset.h"
#include "runtime/rendition.h"
#include "runtime/terminal_io.h"

namespace runtime {
namespace {

// The console leaves the driver's output processing as the user had it.
constexpr TLineFeed kConsoleLineFeed = TLineFeed::uncertain;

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

}  // namespace

TextCells& TextScreen() {
  static TextCells cells = BlankCells();
  return cells;
}

struct TextScreenPainter::Output {
  std::string bytes;
  std::uint8_t attr = kNormalAttribute;  // the SGR state the terminal is in
  TCursorPlace cursor;

  void MoveTo(int row, int column) {
    bytes += CheapestMove(cursor, column, row, kConsoleLineFeed);
    cursor = {true, column, row};
  }
  void SetAttr(std::uint8_t a) {
    if (a == attr) return;
    AppendSgr(bytes, attr, a);
    attr = a;
  }
};

// The unchanged cells from the cursor up to `column` of its row, written again, where they
// all show in the colours the terminal is in and take no more than `limit` bytes.
std::optional<std::string> TextScreenPainter::RewriteGap(const Output& out, int column,
                                                         std::size_t limit) const {
  std::string gap;
  for (int c = out.cursor.x; c < column; ++c) {
    const std::size_t i = static_cast<std::size_t>(out.cursor.y * kTextRowBytes + 2 * c);
    if (shown_[i + 1] != out.attr || gap.size() > limit) return std::nullopt;
    gap += cp437::Shown(shown_[i], utf8_);
  }
  return gap;
}

void TextScreenPainter::PaintCell(Output& out, int row, int column, std::uint8_t ch,
                                  std::uint8_t attr) const {
  const TCursorPlace& at = out.cursor;
  if (!at.known || at.y != row || at.x != column) {
    std::string move = CheapestMove(at, column, row, kConsoleLineFeed);
    if (at.known && at.y == row && at.x < column)
      if (auto gap = RewriteGap(out, column, move.size()); gap && gap->size() <= move.size())
        move = std::move(*gap);
    out.bytes += move;
    out.cursor = {true, column, row};
  }
  out.SetAttr(attr);
  out.bytes += cp437::Shown(ch, utf8_);
  ++out.cursor.x;
}

std::string TextScreenPainter::Paint(std::span<const std::uint8_t, kTextScreenBytes> cells,
                                     TextCursor cursor, int terminalColumns, int terminalRows) {
  const int columns = std::clamp(terminalColumns, 1, kTextColumns);
  const int rows = std::clamp(terminalRows, 1, kTextRows);
  Output out;
  if (!known_ || terminalColumns != columns_ || terminalRows != rows_) {
    out.bytes = "\x1b[0m\x1b[H\x1b[2J";
    out.cursor = {true, 0, 0};
    shown_ = BlankCells();
    known_ = true;
    columns_ = terminalColumns;
    rows_ = terminalRows;
  } else {
    out.cursor = {true, terminalCursor_.column, terminalCursor_.row};
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * kTextRowBytes + 2 * c);
      if (cells[i] == shown_[i] && cells[i + 1] == shown_[i + 1]) continue;
      PaintCell(out, r, c, cells[i], cells[i + 1]);
      shown_[i] = cells[i];
      shown_[i + 1] = cells[i + 1];
      // Past the terminal's last column the cursor waits to wrap, or has wrapped: which of
      // the two is the terminal's choice, so its place is not known.
      if (out.cursor.x >= terminalColumns) out.cursor.known = false;
    }
  }
  out.SetAttr(kNormalAttribute);
  const TextCursor target{std::clamp(cursor.column, 0, columns - 1), std::clamp(cursor.row, 0, rows - 1)};
  out.MoveTo(target.row, target.column);
  terminalCursor_ = target;
  return std::move(out.bytes);
}

namespace {
TextScreenPainter& ThePainter() {
  static TextScreenPainter painter(ProcessLocaleIsUtf8());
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
