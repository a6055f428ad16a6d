/*
 * Keeps the stored bytes in memory with one position shared by reading and writing, so a test has
 * to Seek back before it reads what it wrote, or build a second stream from Bytes().
 */
#pragma once
// A stream over a byte vector, for checking stored forms byte by byte.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/objects/stream.h"

class ByteStream : public TStream {
 public:
  ByteStream() = default;
  explicit ByteStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  void Read(void* buf, std::size_t count) override {
    auto* out = static_cast<std::uint8_t*>(buf);
    // After an error nothing more is read. The rest of the buffer is zeroed: 4 bytes asked with 3
    // left gives those 3, one 0 and stReadError.
    const std::size_t have = Ok() ? std::min(count, bytes_.size() - pos_) : 0;
    std::memcpy(out, bytes_.data() + pos_, have);
    std::memset(out + have, 0, count - have);
    pos_ += have;
    if (have < count) Error(stReadError, 0);
  }
  void Write(const void* buf, std::size_t count) override {
    if (!Ok()) return;
    const auto* in = static_cast<const std::uint8_t*>(buf);
    if (pos_ + count > bytes_.size()) bytes_.resize(pos_ + count);
    std::memcpy(bytes_.data() + pos_, in, count);
    pos_ += count;
  }
  void Seek(std::int64_t pos) override {
    // Stopping at the end keeps size() - pos_ in Read from wrapping.
    pos_ = std::min<std::size_t>(static_cast<std::size_t>(pos), bytes_.size());
  }
  std::int64_t GetPos() override { return static_cast<std::int64_t>(pos_); }
  std::int64_t GetSize() override { return static_cast<std::int64_t>(bytes_.size()); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};
