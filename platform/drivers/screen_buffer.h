#pragma once
// The screen as the views see it: a grid of cells (screen_cell.h), each a character as the
// terminal shows it and a PC text attribute (foreground bits 0-3, background bits 4-6,
// blink bit 7).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/screen_cell.h"

class TScreenBuffer {
 public:
  TScreenBuffer() = default;
  TScreenBuffer(int width, int height) { Resize(width, height); }

  // Sets the size, held within 0 to maxScreenWidth x maxScreenHeight; every cell becomes a
  // blank in attribute 0x07.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Callers keep (x, y) inside the grid; out-of-range access is a programming error.
  TScreenCell& At(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
  const TScreenCell& At(int x, int y) const {
    return cells_[static_cast<std::size_t>(y) * width_ + x];
  }
  TScreenCell* Row(int y) { return &cells_[static_cast<std::size_t>(y) * width_]; }
  const TScreenCell* Row(int y) const { return &cells_[static_cast<std::size_t>(y) * width_]; }

  // The characters of row y as code page 437 bytes, one a cell, '?' for a character the code
  // page lacks and each half of a wide one (for tests and diagnostics).
  std::string RowText(int y) const;
  // The characters of row y as UTF-8 glyphs, a wide one once.
  std::string RowUtf8(int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TScreenCell> cells_;
};
