/*
 * Expands the byte codes into character and attribute pairs. The loop in DrawCrunchedImage reads
 * one code at a time and drives a CellWriter, which keeps the colour, the write position and the
 * row start between codes. A colour code writes no cell; it changes the attribute that later
 * characters take.
 */
#include "intro/crunched_image.h"

#include <algorithm>
#include <cstring>

#include "intro/crunch_codes.h"
#include "runtime/text_screen.h"

namespace intro {
namespace {

class CellWriter {
 public:
  // Clearing the lowest bit drops an odd last byte, so a pair is never cut in half: 4001 bytes
  // give an end of 4000.
  explicit CellWriter(std::span<std::uint8_t> cells)
      : cells_(cells.data()), end_(cells.size() & ~std::size_t{1}) {}

  void Put(std::uint8_t ch) {
    if (position_ < end_) {
      cells_[position_] = ch;
      cells_[position_ + 1] = attr_;
    }
    position_ += 2;
  }
  void Run(std::uint8_t ch, std::size_t count) {
    const std::uint8_t pair[2] = {ch, attr_};
    std::uint8_t* cell = cells_ + position_;
    for (std::size_t i = 0, n = std::min(count, Room()); i < n; ++i, cell += 2)
      std::memcpy(cell, pair, 2);
    position_ += 2 * count;
  }
  void NewRow() {
    // Counts from the row's start, not from the write position: after 85 characters in the first
    // row position_ is 170, yet the next row starts at 160.
    rowStart_ += runtime::kTextRowBytes;
    position_ = rowStart_;
  }
  void SetForeground(std::uint8_t fg) { attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | fg); }
  void SetBackground(std::uint8_t bg) {
    // 0x8F keeps the blink bit and the foreground: attribute 0x9E with background 4 becomes 0xCE.
    attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | (bg << 4));
  }
  void ToggleBlink() { attr_ ^= 0x80; }

 private:
  std::size_t Room() const { return position_ < end_ ? (end_ - position_) / 2 : 0; }

  std::uint8_t* cells_;
  std::size_t end_;
  std::size_t position_ = 0;
  std::size_t rowStart_ = 0;
  std::uint8_t attr_ = kStartAttribute;
};

}  // namespace

void DrawCrunchedImage(const std::uint8_t* source, std::span<std::uint8_t> destination,
                       std::uint16_t length) {
  CellWriter out(destination);
  const std::uint8_t* in = source;
  const std::uint8_t* const stop = source + length;
  while (in < stop) {
    const std::uint8_t code = *in++;
    if (code >= kFirstCharacter) {
      out.Put(code);
    } else if (code <= kForegroundLast) {
      out.SetForeground(code);
    } else if (code <= kBackgroundLast) {
      out.SetBackground(static_cast<std::uint8_t>(code - kBackgroundFirst));
    } else if (code == kNewRow) {
      out.NewRow();
    } else if (code == kSpaceRun) {
      if (stop - in < 1) return;
      out.Run(' ', std::size_t{*in++} + 1);
    } else if (code == kCharacterRun) {
      if (stop - in < 2) return;
      const std::size_t count = std::size_t{in[0]} + 1;
      out.Run(in[1], count);
      in += 2;
    } else if (code == kBlinkToggle) {
      out.ToggleBlink();
    }
  }
}

}  // namespace intro
