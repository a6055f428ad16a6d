/*
 * Fills a row of cells in memory, clipping each write to 0..maxViewWidth - 1. Text that starts
 * left of the buffer loses its first characters instead of moving right, so callers can pass a
 * negative indent for scrolled text.
 */
#include "platform/core/draw_buffer.h"

#include <algorithm>

int CStrLen(std::string_view text) {
  // "~F~ile" has 6 characters and 2 markers, which gives 4.
  return static_cast<int>(text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '~')));
}

TDrawBuffer::TDrawBuffer() { cells_.fill(TScreenCell{' ', 0x07}); }

void TDrawBuffer::MoveChar(int indent, std::uint8_t c, std::uint8_t attr, int count) {
  // The end is still counted from the original indent: indent -2 with count 5 fills cells 0 to 2.
  for (int i = std::max(indent, 0); i < indent + count && i < maxViewWidth; ++i) {
    if (c) cells_[i].ch = c;
    if (attr) cells_[i].attr = attr;
  }
}

int TDrawBuffer::MoveStr(int indent, std::string_view str, std::uint8_t attr) {
  int written = 0;
  for (std::size_t k = 0; k < str.size(); ++k) {
    int i = indent + static_cast<int>(k);
    if (i >= maxViewWidth) break;
    if (i < 0) continue;
    cells_[i].ch = static_cast<std::uint8_t>(str[k]);
    if (attr) cells_[i].attr = attr;
    ++written;
  }
  return written;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view str, std::uint16_t attrs) {
  bool highlight = false;
  int i = indent;
  int written = 0;
  for (char c : str) {
    // Markers flip the state even left of the buffer, so clipped text keeps its highlighting. With
    // attrs 0x7470, "~F~ile" shows F in 0x74 and the rest in 0x70.
    if (c == '~') {
      highlight = !highlight;
      continue;
    }
    if (i >= maxViewWidth) break;
    if (i >= 0) {
      cells_[i].ch = static_cast<std::uint8_t>(c);
      cells_[i].attr = static_cast<std::uint8_t>(highlight ? attrs >> 8 : attrs & 0xFF);
      ++written;
    }
    ++i;
  }
  return written;
}

void TDrawBuffer::MoveBuf(int indent, const std::uint8_t* chars, std::uint8_t attr, int count) {
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= maxViewWidth) break;
    if (i < 0) continue;
    cells_[i].ch = chars[k];
    if (attr) cells_[i].attr = attr;
  }
}

void TDrawBuffer::MoveCells(int indent, const TScreenCell* cells, int count) {
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= maxViewWidth) break;
    if (i >= 0) cells_[i] = cells[k];
  }
}

void TDrawBuffer::PutChar(int indent, std::uint8_t c) {
  if (indent >= 0 && indent < maxViewWidth) cells_[indent].ch = c;
}

// Stores 0 like any other attribute, whereas MoveChar, MoveStr and MoveBuf take 0 to mean keep.
void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (indent >= 0 && indent < maxViewWidth) cells_[indent].attr = attr;
}
