/*
 * Keeps the stream's bytes in a vector with pos_ as the cursor. Seek may put pos_ past the end:
 * Read then finds nothing, while Write first grows the vector to cover the gap.
 */
#include "platform/objects/memory_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

void TMemoryStream::Read(void* buf, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(buf);
  std::size_t avail = Ok() && pos_ < data_.size() ? data_.size() - pos_ : 0;
  std::size_t n = std::min(count, avail);
  if (n > 0) std::memcpy(out, data_.data() + pos_, n);
  pos_ += n;
  if (n < count) {
    std::memset(out, 0, count);  // a short read shows none of what it found
    Error(stReadError, 0);
  }
}

void TMemoryStream::Write(const void* buf, std::size_t count) {
  if (!Ok() || count == 0) return;
  // Subtracting instead of adding keeps the test from overflowing; the first half ensures that the
  // subtraction cannot wrap. Four bytes below the limit, a count of 4 passes and 5 fails.
  if (pos_ > MaxMemoryStreamSize || count > MaxMemoryStreamSize - pos_) {
    Error(stWriteError, ENOMEM);
    return;
  }
  if (pos_ + count > data_.size()) {
    try {
      data_.resize(pos_ + count);
    } catch (const std::bad_alloc&) {
      Error(stWriteError, ENOMEM);
      return;
    } catch (const std::length_error&) {
      Error(stWriteError, ENOMEM);
      return;
    }
  }
  std::memcpy(data_.data() + pos_, buf, count);
  pos_ += count;
}

void TMemoryStream::Seek(std::int64_t pos) {
  if (!Ok()) return;
  if (pos < 0) {
    Error(stError, 0);
    return;
  }
  pos_ = static_cast<std::size_t>(pos);
}

void TMemoryStream::Truncate() {
  if (!Ok()) return;
  // The minimum keeps a position past the end from growing the block.
  data_.resize(std::min(pos_, data_.size()));
}
