#include "runtime/text_screen.h"

#include <algorithm>

#include "runtime/cell_painter.h"
#include "runtime/cp437.h"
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

// A row of the cells shown, as the painter takes them: the gap between two changes goes
// out again as it is where every cell in it shows in the colours set.
class TextScreenPainter::Row {
 public:
  Row(TextScreenPainter& painter, int row) : painter_(painter), row_(row) {}

  TGapCell Gap(int column, const TRendition& pen) const {
    const std::size_t i = Index(column);
    if (!ShowsAs(pen, painter_.shown_[i], painter_.shown_[i + 1])) return {};
    return {cp437::Shown(painter_.shown_[i], painter_.utf8_).size(), 1};
  }

  int Write(int column, const TRendition& pen, std::string& out) {
    const std::size_t i = Index(column);
    out += cp437::Shown(painter_.shown_[i], painter_.utf8_);
    painter_.loose_[static_cast<std::size_t>(row_ * kTextColumns + column)] =
        pen != TextRendition(painter_.shown_[i + 1]);
    return 1;
  }

 private:
  std::size_t Index(int column) const {
    return static_cast<std::size_t>(row_ * kTextRowBytes + 2 * column);
  }

  TextScreenPainter& painter_;
  int row_;
};

// The intro knows nothing of the terminal's wrap: past its last column the cursor's place
// is the terminal's choice.
TPaintRules TextScreenPainter::Rules() const { return {columns_, feed_, false}; }

void TextScreenPainter::PaintCell(TPaintState& state, std::string& out, int row, int column,
                                  bool exact) {
  const std::size_t i = static_cast<std::size_t>(row * kTextRowBytes + 2 * column);
  const std::uint8_t ch = shown_[i], attr = shown_[i + 1];
  Row cells(*this, row);
  TCellPainter<Row> painter(cells, row, state, out, Rules());
  painter.MoveTo(column, row);
  // For a blank the foreground set may stay.
  if (exact || !ShowsAs(*state.sgr, ch, attr)) {
    TRendition want = TextRendition(attr);
    if (!exact && ch == kBlank) {
      want.fg = state.sgr->fg;
      want.bold = state.sgr->bold;
      want.dim = state.sgr->dim;
    }
    painter.SetPen(want);
  }
  cells.Write(column, *state.sgr, out);
  painter.Advance(1);
}

std::string TextScreenPainter::Paint(std::span<const std::uint8_t, kTextScreenBytes> cells,
                                     TextCursor cursor, int terminalColumns, int terminalRows) {
  const int columns = std::clamp(terminalColumns, 1, kTextColumns);
  const int rows = std::clamp(terminalRows, 1, kTextRows);
  std::string out;
  TPaintState state;
  state.cursorKnown = true;
  if (!known_ || terminalColumns != columns_ || terminalRows != rows_) {
    out = "\x1b[0m\x1b[H\x1b[2J";
    state.sgr = TRendition{};
    shown_ = BlankCells();
    loose_.fill(false);
    known_ = true;
    columns_ = terminalColumns;
    rows_ = terminalRows;
  } else {
    state.at = {terminalCursor_.column, terminalCursor_.row};
    state.sgr = pen_;
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * kTextRowBytes + 2 * c);
      if (cells[i] == shown_[i] && cells[i + 1] == shown_[i + 1]) continue;
      shown_[i] = cells[i];
      shown_[i + 1] = cells[i + 1];
      PaintCell(state, out, r, c, false);
    }
  }
  const TextCursor target{std::clamp(cursor.column, 0, columns - 1),
                          std::clamp(cursor.row, 0, rows - 1)};
  // A block cursor shows the foreground of its cell, blank or not.
  if (loose_[static_cast<std::size_t>(target.row * kTextColumns + target.column)])
    PaintCell(state, out, target.row, target.column, true);
  pen_ = *state.sgr;
  Row targetRow(*this, target.row);
  TCellPainter<Row>(targetRow, target.row, state, out, Rules()).MoveTo(target.column, target.row);
  terminalCursor_ = target;
  return out;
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
