#pragma once
// A file stream with a buffer of a given size. What is written stays in the buffer until it
// is full, Flush is called, the position leaves the buffer, or the stream is disposed;
// a write error sets stWriteError when the bytes reach the file. Call Flush before the last
// look at Status: an error of the write-out in the destructor has nobody left to see it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/dos_stream.h"

class TBufStream : public TDosStream {
 public:
  TBufStream(const std::string& fileName, std::uint16_t mode, std::size_t bufSize);
  ~TBufStream() override;

  void Read(void* buf, std::size_t count) override;
  void Write(const void* buf, std::size_t count) override;
  void Seek(std::int64_t pos) override;
  std::int64_t GetPos() override;
  std::int64_t GetSize() override;
  void Flush() override;
  void Truncate() override;

 private:
  // Empties the buffer at the current position, writing it out first if it holds changes.
  void Drop();
  bool Refill();

  // The buffer mirrors the file bytes [bufStart_, bufStart_ + bufLen_); bufPtr_ is the
  // stream position inside it.
  std::vector<std::uint8_t> buffer_;
  std::int64_t bufStart_ = 0;
  std::size_t bufLen_ = 0;
  std::size_t bufPtr_ = 0;
  bool dirty_ = false;
};
