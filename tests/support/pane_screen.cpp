/*
 * Answers questions about a captured pane by joining the glyphs of its cells into strings and
 * searching those. Positions are cells, not bytes, and the right half of a wide character adds
 * nothing to the text.
 */
#include "tests/support/pane_screen.h"

#include <algorithm>

PaneScreen::PaneScreen(tmuxtest::CellRows rows, int width)
    : rows_(std::move(rows)), width_(width) {}

const PaneCell& PaneScreen::At(int x, int y) const {
  return rows_.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
}

// A row outside the pane gives an empty string, whereas At throws for it.
std::string PaneScreen::Row(int y, int x, int count) const {
  if (y < 0 || y >= Height()) return {};
  if (count < 0) count = width_ - x;
  std::string text;
  for (int c = x; c < x + count && c < width_; ++c) text += At(c, y).glyph;
  return text;
}

int PaneScreen::RowOf(const std::string& text) const {
  for (int y = 0; y < Height(); ++y)
    if (Row(y).find(text) != std::string::npos) return y;
  return -1;
}

int PaneScreen::ColumnOf(const std::string& text, int row) const {
  // Columns count cells, not bytes: walk the cells.
  for (int x = 0; x < width_; ++x)
    if (Row(row, x).rfind(text, 0) == 0) return x;
  return -1;
}

PaneScreen::Place PaneScreen::Find(const std::string& text) const {
  const int y = RowOf(text);
  if (y < 0) return {};
  return {ColumnOf(text, y), y};
}

// Blanks inside the text go too, so the text compared with it must have none.
std::string PaneScreen::Squeezed(int left, int top, int right, int bottom) const {
  std::string text;
  for (int y = top; y < bottom; ++y) text += Row(y, left, right - left);
  std::erase(text, ' ');
  return text;
}

std::string PaneScreen::Text() const {
  std::string s;
  for (int y = 0; y < Height(); ++y) s += Row(y) + "\n";
  return s;
}

// For attr 0x1E the foreground 14 must show as 11 and the background 1 as 4.
bool ShowsAttr(const PaneCell& cell, int attr) {
  return cell.fg == tmuxtest::AnsiOfPc(attr & 0x0F) &&
         cell.bg == tmuxtest::AnsiOfPc((attr >> 4) & 0x07);
}
