#pragma once
// One cell of the screen: a character as the terminal will show it and a PC attribute
// (foreground bits 0-3, background 4-6, blink 7). Views draw cells; only the drivers know
// what a terminal makes of them.
//
// The character is a code point, or, for the rare cluster of several (a base with its
// marks, a flag), the index of its text in the cluster table. A wide character fills two
// cells: the left one holds it, marked wide, the right one is its continuation and shows
// nothing of its own. Every write keeps the two halves together (a half overwritten leaves
// a blank in the other), so the drivers never meet half a glyph.
#include <bit>
#include <cstdint>
#include <string_view>

#include "runtime/cp437.h"

struct TScreenCell {
  static constexpr std::uint32_t kCluster = 1u << 21;   // glyph's low bits index the cluster table
  static constexpr std::uint32_t kWide = 1u << 22;      // the left half of a wide character
  static constexpr std::uint32_t kWideTail = 1u << 23;  // the right half
  static constexpr std::uint32_t kValueMask = kCluster - 1;

  // Four bytes a cell: a screen and each group's cached image hold many.
  std::uint32_t glyph : 24;
  std::uint32_t attr : 8;

  TScreenCell() : glyph(U' '), attr(0x07) {}
  // The glyph of a code page 437 byte, which every view of the Parts draws.
  TScreenCell(std::uint8_t cp437Byte, std::uint8_t attribute)
      : glyph(cp437::ToUnicode(cp437Byte)), attr(attribute) {}
  static TScreenCell OfGlyph(std::uint32_t glyph, std::uint8_t attribute) {
    TScreenCell c;
    c.glyph = glyph;
    c.attr = attribute;
    return c;
  }
  static TScreenCell Tail(std::uint8_t attribute) { return OfGlyph(kWideTail, attribute); }

  bool IsWide() const { return (glyph & kWide) != 0; }
  bool IsWideTail() const { return (glyph & kWideTail) != 0; }
  bool IsCluster() const { return (glyph & kCluster) != 0; }
  // The code point shown, for a cell that is not a cluster or a continuation.
  char32_t CodePoint() const { return glyph & kValueMask; }
  // The first code point shown: the base of a cluster, nothing (0) for a continuation.
  char32_t BaseCodePoint() const;

  void SetCp437(std::uint8_t b) { glyph = cp437::ToUnicode(b); }
  // A blank where a wide character was cut: the attribute stays.
  void Blank() { glyph = U' '; }

  // The code page 437 byte whose glyph the cell shows; '?' for any other character (the
  // views of the Parts read back what they drew this way).
  std::uint8_t Cp437() const;

  // One comparison of four bytes: the writer compares every cell of every changed row.
  friend bool operator==(const TScreenCell& a, const TScreenCell& b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  }
};
static_assert(sizeof(TScreenCell) == 4, "a cell is four bytes");

// The UTF-8 a cell is sent as: its character, its cluster's text, nothing for a continuation.
// Holds its bytes itself, or points into the cluster table, which never lets go of a text.
class TCellUtf8 {
 public:
  // ASCII, most of any screen, takes the short way.
  explicit TCellUtf8(const TScreenCell& cell) {
    if (cell.glyph < 0x80) {
      short_[0] = static_cast<char>(cell.glyph);
      size_ = 1;
    } else {
      Encode(cell);
    }
  }
  std::string_view Text() const { return long_.empty() ? std::string_view(short_, size_) : long_; }

 private:
  void Encode(const TScreenCell& cell);
  char short_[4];
  std::uint8_t size_ = 0;
  std::string_view long_;
};

// The largest screen the program uses: as wide as a draw buffer (draw_buffer.h holds them
// equal), and as high. A terminal that reports more (65535 x 65535 happens) gets its top
// left part drawn.
constexpr int maxScreenWidth = 1024;
constexpr int maxScreenHeight = 1024;
