/*
 * Serves reads and writes from one buffer that stands for a stretch of the file. Read refills it
 * when it runs out, and Write fills it and writes it out when full. Both move on through Drop,
 * which flushes changes before the buffer takes a new place.
 */
#include "platform/objects/buf_stream.h"

#include <algorithm>
#include <cstring>

TBufStream::TBufStream(const std::string& fileName, std::uint16_t mode, std::size_t bufSize)
    : TDosStream(fileName, mode), buffer_(std::max<std::size_t>(bufSize, 1)) {}

TBufStream::~TBufStream() { Flush(); }

void TBufStream::Flush() {
  if (!dirty_) return;
  // Cleared before the write, so a failed write is not tried again by the destructor.
  dirty_ = false;
  if (Ok()) WriteFile(bufStart_, buffer_.data(), bufLen_);
}

void TBufStream::Drop() {
  Flush();
  // Flush needs the old bufStart_, so the move comes after it.
  bufStart_ += static_cast<std::int64_t>(bufPtr_);
  bufLen_ = bufPtr_ = 0;
}

bool TBufStream::Refill() {
  Drop();
  bufLen_ = ReadFile(bufStart_, buffer_.data(), buffer_.size());
  return Ok() && bufLen_ > 0;
}

void TBufStream::Read(void* buf, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(buf);
  std::size_t done = 0;
  while (done < count && Ok()) {
    if (bufPtr_ == bufLen_ && !Refill()) break;
    std::size_t n = std::min(count - done, bufLen_ - bufPtr_);
    std::memcpy(out + done, buffer_.data() + bufPtr_, n);
    bufPtr_ += n;
    done += n;
  }
  if (done < count) {
    std::memset(out, 0, count);  // a short read shows none of what it found
    Error(stReadError, 0);
  }
}

void TBufStream::Write(const void* buf, std::size_t count) {
  const auto* in = static_cast<const std::uint8_t*>(buf);
  while (count > 0 && Ok()) {
    if (bufPtr_ == buffer_.size()) Drop();
    std::size_t n = std::min(count, buffer_.size() - bufPtr_);
    std::memcpy(buffer_.data() + bufPtr_, in, n);
    bufPtr_ += n;
    bufLen_ = std::max(bufLen_, bufPtr_);
    dirty_ = true;
    in += n;
    count -= n;
  }
}

void TBufStream::Seek(std::int64_t pos) {
  if (!Ok()) return;
  if (pos < 0) {
    Error(stError, 0);
    return;
  }
  // The end counts as inside: with bufStart_ 512 and bufLen_ 100, positions 512 to 612 keep the
  // buffer.
  if (pos >= bufStart_ && pos <= bufStart_ + static_cast<std::int64_t>(bufLen_)) {
    bufPtr_ = static_cast<std::size_t>(pos - bufStart_);
    return;
  }
  Flush();
  bufStart_ = pos;
  bufLen_ = bufPtr_ = 0;
}

std::int64_t TBufStream::GetPos() { return bufStart_ + static_cast<std::int64_t>(bufPtr_); }

std::int64_t TBufStream::GetSize() {
  // Unwritten bytes may reach past the end of the file.
  return std::max(FileSize(), bufStart_ + static_cast<std::int64_t>(bufLen_));
}

void TBufStream::Truncate() {
  if (!Ok()) return;
  std::int64_t at = GetPos();
  Flush();
  // Forgets the bytes after the cut; otherwise Read could still return them.
  bufLen_ = bufPtr_;
  TruncateFile(at);
}
