/*
 * Serves owned and borrowed palettes through one pointer, data_, which leads into own_ or into the
 * caller's storage. The constructors and Assign keep the length byte within capacity_, and At and
 * Set check indexes against that length.
 */
#include "platform/core/palette.h"

#include <algorithm>

namespace {
constexpr int kMaxEntries = 255;
}

TPalette::TPalette(std::initializer_list<std::uint8_t> entries)
    : TPalette(entries.begin(), entries.size()) {}

TPalette::TPalette(const std::uint8_t* entries, std::size_t count) {
  std::size_t n = std::min<std::size_t>(count, kMaxEntries);
  // Allocated at full size whatever the count, so a later Assign can lengthen the palette without
  // moving data_.
  own_.assign(1 + kMaxEntries, 0);
  own_[0] = static_cast<std::uint8_t>(n);
  std::copy(entries, entries + n, own_.begin() + 1);
  data_ = own_.data();
  capacity_ = kMaxEntries;
}

TPalette::TPalette(std::uint8_t* lengthPrefixed, int capacity)
    : data_(lengthPrefixed), capacity_(std::clamp(capacity, 0, kMaxEntries)) {
  if (data_[0] > capacity_) data_[0] = static_cast<std::uint8_t>(capacity_);
}

std::uint8_t TPalette::At(int index) const {
  return index >= 1 && index <= Size() ? data_[index] : 0;
}

void TPalette::Set(int index, std::uint8_t value) {
  if (index >= 1 && index <= Size()) data_[index] = value;
}

int TPalette::Assign(std::string_view lengthPrefixed) {
  if (lengthPrefixed.empty()) return 0;
  int n = static_cast<std::uint8_t>(lengthPrefixed[0]);
  // The prefix is not believed beyond the bytes present: a prefix of 10 followed by 4 bytes takes
  // 4 entries.
  n = std::min({n, capacity_, static_cast<int>(lengthPrefixed.size()) - 1});
  data_[0] = static_cast<std::uint8_t>(n);
  std::copy_n(lengthPrefixed.begin() + 1, n, data_ + 1);
  return n;
}

std::string_view TPalette::Bytes() const {
  return {reinterpret_cast<const char*>(data_), static_cast<std::size_t>(Size()) + 1};
}
