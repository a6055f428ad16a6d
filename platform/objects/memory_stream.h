#pragma once
// A stream on a growable block of memory, for tests and for internal copies of stored forms.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/objects/stream.h"

// The largest block a memory stream grows to; a write past it sets stWriteError.
constexpr std::size_t MaxMemoryStreamSize = std::size_t{1} << 30;

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // Starts at position 0 on a copy of bytes.
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}

  void Read(void* buf, std::size_t count) override;
  // Writing past the end grows the block; a gap left by a seek past the end reads as 0.
  // A block that cannot grow (no memory, or MaxMemoryStreamSize) sets stWriteError.
  void Write(const void* buf, std::size_t count) override;
  void Seek(std::int64_t pos) override;
  std::int64_t GetPos() override { return static_cast<std::int64_t>(pos_); }
  std::int64_t GetSize() override { return static_cast<std::int64_t>(data_.size()); }
  void Truncate() override;

  const std::vector<std::uint8_t>& Bytes() const { return data_; }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t pos_ = 0;
};
