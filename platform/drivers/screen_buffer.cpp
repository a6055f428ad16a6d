/*
 * Sizes the cell grid and flattens single rows into strings, one cell at a time.
 */
#include "platform/drivers/screen_buffer.h"

#include <algorithm>

void TScreenBuffer::Resize(int width, int height) {
  width_ = std::clamp(width, 0, maxScreenWidth);
  height_ = std::clamp(height, 0, maxScreenHeight);
  // Old contents are not carried over, and pointers or references from Row and At are invalid
  // afterwards.
  cells_.assign(static_cast<std::size_t>(width_) * height_, TScreenCell{});
}

std::string TScreenBuffer::RowText(int y) const {
  std::string s;
  for (int x = 0; x < width_; ++x) s += static_cast<char>(At(x, y).Cp437());
  return s;
}

std::string TScreenBuffer::RowUtf8(int y) const {
  std::string s;
  for (int x = 0; x < width_; ++x) s += TCellUtf8(At(x, y)).Text();
  return s;
}
