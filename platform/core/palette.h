#pragma once
// A palette: a length-prefixed byte string. Byte 0 is the number of entries n, bytes 1..n
// are the entries. A view's colour index i (1-based) stands for entry i of its palette,
// which is an index into its owner's palette, and so on down to the application palette,
// whose entries are PC text attributes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// The attribute a colour index that no palette can map gives: blinking white on red.
constexpr std::uint8_t errorAttr = 0xCF;

class TPalette {
 public:
  // An owned palette with these entries (at most 255).
  TPalette(std::initializer_list<std::uint8_t> entries);
  TPalette(const std::uint8_t* entries, std::size_t count);
  template <std::size_t N>
  explicit TPalette(const std::array<std::uint8_t, N>& entries) : TPalette(entries.data(), N) {}
  // A palette over storage the caller owns and keeps alive: lengthPrefixed[0] entries
  // follow, and capacity entries fit. Writes through this palette change that storage,
  // which is how the application palette is changed in place.
  TPalette(std::uint8_t* lengthPrefixed, int capacity);
  TPalette(const TPalette&) = delete;
  TPalette& operator=(const TPalette&) = delete;

  int Size() const { return data_[0]; }
  int Capacity() const { return capacity_; }
  // Entry i (1-based); 0 for an index outside 1..Size().
  std::uint8_t At(int index) const;
  // Sets entry i (1-based); ignored outside 1..Size().
  void Set(int index, std::uint8_t value);
  // Replaces length and entries from a length-prefixed string; entries beyond Capacity()
  // are cut off. Returns the number of entries taken.
  int Assign(std::string_view lengthPrefixed);
  // The length byte followed by the entries.
  std::uint8_t* Data() { return data_; }
  const std::uint8_t* Data() const { return data_; }
  std::string_view Bytes() const;

 private:
  std::vector<std::uint8_t> own_;
  std::uint8_t* data_;
  int capacity_;
};
