#include "runtime/text_screen.h"

#include <algorithm>

#include "runtime/cp437.h"
#include "runtime/cursor_moves.h"
#include "runtime/locale_charset.h"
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

// A blank shows its background alone, whatever foreground the terminal is set to.
constexpr std::uint8_t kBlank = ' ';

// Whether `ch` written in the colours `pen` shows as the cell (ch, attr).
bool ShowsAs(const TRendition& pen, std::uint8_t ch, std::uint8_t attr) {
  const TRendition want = TextRendition(attr);
  if (ch != kBlank) return pen == want;
  return pen.bg == want.bg && pen.blink == want.blink;
}

}  // namespace

TextCells& TextScreen() {
  static TextCells cells = BlankCells();
  return cells;
}

struct TextScreenPainter::Output {
  std::string bytes;
  TRendition pen;  // the SGR state the terminal is in
  TCursorPlace cursor;
  TLineFeed feed = TLineFeed::uncertain;

  void MoveTo(int row, int column) {
    AppendMove(bytes, PlanMove(cursor, column, row, feed));
    cursor = {true, column, row};
  }
  void SetColours(const TRendition& want) {
    AppendSgrChange(bytes, &pen, want);
    pen = want;
  }
  // The colours for writing `ch` in `attr`: for a blank, the foreground set may stay.
  void SetColoursFor(std::uint8_t ch, std::uint8_t attr) {
    if (ShowsAs(pen, ch, attr)) return;
    TRendition want = TextRendition(attr);
    if (ch == kBlank) {
      want.fg = pen.fg;
      want.bold = pen.bold;
      want.dim = pen.dim;
    }
    SetColours(want);
  }
};

// Whether the unchanged cells from the cursor up to `column` of its row all show in the
// colours the terminal is in and take fewer than `bytes` written again.
bool TextScreenPainter::GapCheaperThan(const Output& out, int column, std::size_t bytes) const {
  std::size_t gap = 0;
  for (int c = out.cursor.x; c < column; ++c) {
    const std::size_t i = static_cast<std::size_t>(out.cursor.y * kTextRowBytes + 2 * c);
    if (!ShowsAs(out.pen, shown_[i], shown_[i + 1])) return false;
    gap += cp437::Shown(shown_[i], utf8_).size();
    if (gap >= bytes) return false;
  }
  return true;
}

void TextScreenPainter::PutChar(Output& out, int row, int column) {
  const std::size_t i = static_cast<std::size_t>(row * kTextRowBytes + 2 * column);
  out.bytes += cp437::Shown(shown_[i], utf8_);
  loose_[static_cast<std::size_t>(row * kTextColumns + column)] =
      out.pen != TextRendition(shown_[i + 1]);
  ++out.cursor.x;
}

void TextScreenPainter::PaintCell(Output& out, int row, int column, bool exact) {
  const std::size_t i = static_cast<std::size_t>(row * kTextRowBytes + 2 * column);
  const TCursorPlace& at = out.cursor;
  if (!at.known || at.y != row || at.x != column) {
    const TCursorMove move = PlanMove(at, column, row, out.feed);
    if (at.known && at.y == row && at.x < column && GapCheaperThan(out, column, move.length)) {
      while (out.cursor.x < column) PutChar(out, row, out.cursor.x);
    } else {
      AppendMove(out.bytes, move);
    }
    out.cursor = {true, column, row};
  }
  if (exact)
    out.SetColours(TextRendition(shown_[i + 1]));
  else
    out.SetColoursFor(shown_[i], shown_[i + 1]);
  PutChar(out, row, column);
}

std::string TextScreenPainter::Paint(std::span<const std::uint8_t, kTextScreenBytes> cells,
                                     TextCursor cursor, int terminalColumns, int terminalRows) {
  const int columns = std::clamp(terminalColumns, 1, kTextColumns);
  const int rows = std::clamp(terminalRows, 1, kTextRows);
  Output out;
  out.feed = feed_;
  if (!known_ || terminalColumns != columns_ || terminalRows != rows_) {
    out.bytes = "\x1b[0m\x1b[H\x1b[2J";
    out.cursor = {true, 0, 0};
    shown_ = BlankCells();
    loose_.fill(false);
    known_ = true;
    columns_ = terminalColumns;
    rows_ = terminalRows;
  } else {
    out.cursor = {true, terminalCursor_.column, terminalCursor_.row};
    out.pen = pen_;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * kTextRowBytes + 2 * c);
      if (cells[i] == shown_[i] && cells[i + 1] == shown_[i + 1]) continue;
      shown_[i] = cells[i];
      shown_[i + 1] = cells[i + 1];
      PaintCell(out, r, c, false);
      // Past the terminal's last column the cursor waits to wrap, or has wrapped: which of
      // the two is the terminal's choice, so its place is not known.
      if (out.cursor.x >= terminalColumns) out.cursor.known = false;
    }
  }
  const TextCursor target{std::clamp(cursor.column, 0, columns - 1),
                          std::clamp(cursor.row, 0, rows - 1)};
  // A block cursor shows the foreground of its cell, blank or not.
  if (loose_[static_cast<std::size_t>(target.row * kTextColumns + target.column)]) {
    PaintCell(out, target.row, target.column, true);
    if (out.cursor.x >= terminalColumns) out.cursor.known = false;
  }
  pen_ = out.pen;
  out.MoveTo(target.row, target.column);
  terminalCursor_ = target;
  return std::move(out.bytes);
}

std::string TextScreenPainter::Release() {
  std::string bytes;
  if (known_) AppendSgrChange(bytes, &pen_, TRendition{});
  pen_ = TRendition{};
  return bytes;
}

namespace {
TextScreenPainter& ThePainter() {
  static TextScreenPainter painter(ProcessLocaleIsUtf8());
  return painter;
}
}  // namespace

void ShowTextScreen(TextCursor cursor) {
  const TerminalSize size = QueryTerminalSize();
  ThePainter().LineFeeds(LineFeedKeepsColumn() ? TLineFeed::keepsColumn : TLineFeed::uncertain);
  const std::string bytes = ThePainter().Paint(TextScreen(), cursor, size.columns, size.rows);
  if (!bytes.empty()) WriteToTerminal(bytes);
}

void ForgetShownTextScreen() { ThePainter().Forget(); }

void ReleaseTextScreen() {
  const std::string bytes = ThePainter().Release();
  if (!bytes.empty()) WriteToTerminal(bytes);
}

}  // namespace runtime
