#pragma once
// Reading a fuzz input as a little stream of choices: each target takes what steers it
// (sizes, split points, flags) from the front and treats the rest as its bytes. Reading past
// the end gives zeros, so every input is a valid script.
#include <cstddef>
#include <cstdint>
#include <string_view>

class TFuzzInput {
 public:
  TFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  // A number in [0, bound), bound > 0.
  unsigned Below(unsigned bound) { return Word() % bound; }
  // Up to n bytes, fewer at the end.
  std::string_view Take(std::size_t n) {
    std::size_t k = n < Left() ? n : Left();
    std::string_view s(reinterpret_cast<const char*>(data_ + pos_), k);
    pos_ += k;
    return s;
  }
  std::string_view Rest() { return Take(Left()); }
  std::size_t Left() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
