/*
 * Builds the typed reads and writes, counts and strings on the virtual Read and Write of a
 * concrete stream. Integers pass through two little-endian templates, so the stored form does not
 * depend on the machine's byte order. Failures go to Error, which keeps the first one, so a caller
 * can read several fields and check Ok once.
 */
#include "platform/objects/stream.h"

#include <algorithm>
#include <cstring>

void TStream::Error(int code, int info) {
  if (Status != stOk) return;
  Status = code;
  ErrorInfo = info;
}

std::int64_t TStream::Remaining() {
  if (!Ok()) return 0;
  // Seek can leave the position past the end, where the difference is negative; CheckRemaining
  // would turn that into a huge unsigned number.
  return std::max<std::int64_t>(0, GetSize() - GetPos());
}

namespace {

template <std::size_t N>
std::uint64_t ReadLittleEndian(TStream& s) {
  std::uint8_t b[N];
  s.Read(b, N);
  std::uint64_t v = 0;
  // Goes from the last byte to the first: bytes 34 12 (hex) give 0x12, then 0x1234.
  for (std::size_t i = N; i-- > 0;) v = (v << 8) | b[i];
  return v;
}

template <std::size_t N>
void WriteLittleEndian(TStream& s, std::uint64_t v) {
  std::uint8_t b[N];
  for (std::size_t i = 0; i < N; ++i, v >>= 8) b[i] = static_cast<std::uint8_t>(v);
  s.Write(b, N);
}

}  // namespace

std::uint8_t TStream::ReadU8() { return static_cast<std::uint8_t>(ReadLittleEndian<1>(*this)); }
std::uint16_t TStream::ReadU16() { return static_cast<std::uint16_t>(ReadLittleEndian<2>(*this)); }
std::int16_t TStream::ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
std::uint32_t TStream::ReadU32() { return static_cast<std::uint32_t>(ReadLittleEndian<4>(*this)); }
std::int32_t TStream::ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
void TStream::WriteU8(std::uint8_t v) { WriteLittleEndian<1>(*this, v); }
void TStream::WriteU16(std::uint16_t v) { WriteLittleEndian<2>(*this, v); }
void TStream::WriteI16(std::int16_t v) { WriteU16(static_cast<std::uint16_t>(v)); }
void TStream::WriteU32(std::uint32_t v) { WriteLittleEndian<4>(*this, v); }
void TStream::WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }

std::string TStream::ReadStr() {
  std::size_t len = ReadU8();
  std::string s(len, '\0');
  if (len > 0) Read(s.data(), len);
  // Read fills the buffer with zeros on failure, so without this the caller would get a string of
  // len zero bytes.
  if (!Ok()) s.clear();
  return s;
}

void TStream::WriteStr(std::string_view s) {
  // The length must fit its single byte: 300 bytes are stored as length 255 and the first 255
  // bytes.
  std::size_t len = std::min<std::size_t>(s.size(), 255);
  WriteU8(static_cast<std::uint8_t>(len));
  if (len > 0) Write(s.data(), len);
}

bool TStream::CheckRemaining(std::uint64_t bytes) {
  if (!Ok()) return false;
  if (bytes <= static_cast<std::uint64_t>(Remaining())) return true;
  Error(stReadError, 0);
  return false;
}

std::uint32_t TStream::CheckCount(std::int64_t count, std::size_t minItemBytes,
                                  std::uint32_t maxCount) {
  if (!Ok()) return 0;
  if (count < 0 || count > static_cast<std::int64_t>(maxCount)) {
    Error(stGetError, 0);
    return 0;
  }
  // The count is known to be non-negative here, so the cast keeps its value. Ten items of at least
  // 2 bytes need 20; with 12 left the result is 0 and stReadError.
  if (!CheckRemaining(static_cast<std::uint64_t>(count) * minItemBytes)) return 0;
  return static_cast<std::uint32_t>(count);
}

std::uint16_t TStream::ReadCount16(std::size_t minItemBytes, std::uint32_t maxCount) {
  return static_cast<std::uint16_t>(CheckCount(ReadU16(), minItemBytes, maxCount));
}

std::uint32_t TStream::ReadCount32(std::size_t minItemBytes, std::uint32_t maxCount) {
  // Read as signed, so the stored bytes FF FF FF FF become -1 and are refused as negative.
  return CheckCount(ReadI32(), minItemBytes, maxCount);
}
