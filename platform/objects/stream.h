#pragma once
// Byte streams and the object stream operations Get and Put. Little-endian throughout.
// Once Status is not stOk every later read yields zero bytes and the status stays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/object.h"

constexpr int stOk = 0;
constexpr int stError = -1;      // access error
constexpr int stInitError = -2;  // cannot open or create
constexpr int stReadError = -3;  // read past the end
constexpr int stWriteError = -4; // cannot write (full disk...)
constexpr int stGetError = -5;   // Get of an unregistered type, or a damaged stored form
constexpr int stPutError = -6;   // Put of an unregistered type

// File modes of TDosStream and TBufStream (the DOS function numbers).
constexpr std::uint16_t stCreate = 0x3C00;    // create or truncate, read/write
constexpr std::uint16_t stOpenRead = 0x3D00;
constexpr std::uint16_t stOpenWrite = 0x3D01;
constexpr std::uint16_t stOpen = 0x3D02;      // read and write

class TStream {
 public:
  virtual ~TStream() = default;

  int Status = stOk;
  int ErrorInfo = 0;

  // Raw access. Read of bytes that are not there fills them with 0 and sets stReadError.
  virtual void Read(void* buf, std::size_t count) = 0;
  virtual void Write(const void* buf, std::size_t count) = 0;
  virtual void Seek(std::int64_t pos) = 0;
  virtual std::int64_t GetPos() = 0;
  virtual std::int64_t GetSize() = 0;
  virtual void Flush() {}
  virtual void Truncate() {}

  // Records the first error; later errors do not overwrite it.
  virtual void Error(int code, int info);
  void Reset() { Status = stOk; ErrorInfo = 0; }
  bool Ok() const { return Status == stOk; }
  // Bytes between the position and the end (0 once in error).
  std::int64_t Remaining();

  std::uint8_t ReadU8();
  std::uint16_t ReadU16();
  std::int16_t ReadI16();
  std::uint32_t ReadU32();
  std::int32_t ReadI32();
  void WriteU8(std::uint8_t v);
  void WriteU16(std::uint16_t v);
  void WriteI16(std::int16_t v);
  void WriteU32(std::uint32_t v);
  void WriteI32(std::int32_t v);

  // A length byte, then that many bytes. WriteStr cuts to 255 bytes.
  std::string ReadStr();
  void WriteStr(std::string_view s);

  // A 16-bit type number (0 for nil), then the type's stored form. Get gives nullptr for
  // nil, for an unregistered number (stGetError) and for an object whose load failed (the
  // half-read object is disposed). Put of an object with no registered record sets
  // stPutError and writes nothing.
  TObject* Get();
  void Put(const TObject* obj);
};

// Get that also checks the kind: an object of another type is disposed and the stream gets
// stGetError. nullptr for nil as well.
template <class T>
T* GetAs(TStream& s) {
  TObject* o = s.Get();
  if (!o) return nullptr;
  if (T* t = dynamic_cast<T*>(o)) return t;
  delete o;
  s.Error(stGetError, 0);
  return nullptr;
}
