#pragma once
// A stream on a file, unbuffered. The modes are the DOS ones (stCreate, stOpenRead,
// stOpenWrite, stOpen); a file that cannot be opened leaves the stream in stInitError,
// with errno in ErrorInfo.
#include <cstdint>
#include <string>

#include "platform/objects/stream.h"

class TDosStream : public TStream {
 public:
  TDosStream(const std::string& fileName, std::uint16_t mode);
  ~TDosStream() override;
  TDosStream(const TDosStream&) = delete;
  TDosStream& operator=(const TDosStream&) = delete;

  void Read(void* buf, std::size_t count) override;
  void Write(const void* buf, std::size_t count) override;
  void Seek(std::int64_t pos) override;
  std::int64_t GetPos() override;
  std::int64_t GetSize() override;
  void Truncate() override;

 protected:
  // The file operations without the stream's buffering; each reports its own errors.
  // ReadFile gives the number of bytes read (fewer only at the end of the file).
  std::size_t ReadFile(std::int64_t at, void* buf, std::size_t count);
  bool WriteFile(std::int64_t at, const void* buf, std::size_t count);
  std::int64_t FileSize();
  void TruncateFile(std::int64_t at);

  int Handle = -1;
  std::int64_t Position = 0;
};
