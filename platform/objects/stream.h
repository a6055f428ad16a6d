#pragma once
// Byte streams and the object stream operations Get and Put. Little-endian throughout.
// Once Status is not stOk every later read yields zero bytes, writes are dropped and the
// status stays until Reset.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/object.h"

constexpr int stOk = 0;
constexpr int stError = -1;       // access error
constexpr int stInitError = -2;   // cannot open or create
constexpr int stReadError = -3;   // read past the end
constexpr int stWriteError = -4;  // cannot write (full disk...)
constexpr int stGetError = -5;    // Get of an unregistered type, or a damaged stored form
constexpr int stPutError = -6;    // Put of an unregistered type

// File modes of TDosStream and TBufStream (the DOS function numbers).
constexpr std::uint16_t stCreate = 0x3C00;  // create or truncate, read/write
constexpr std::uint16_t stOpenRead = 0x3D00;
constexpr std::uint16_t stOpenWrite = 0x3D01;
constexpr std::uint16_t stOpen = 0x3D02;  // read and write

// Objects nested deeper than this inside one Get (a group in a group in ...) are refused
// with stGetError, so a hostile file cannot exhaust the machine stack.
constexpr int MaxGetDepth = 64;

// v as a stored 16-bit signed field: a value past the field's range is held at its end, so
// it never comes back with the other sign (a long line's scroll position, say).
constexpr std::int16_t ClampI16(int v) {
  return static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

class TStream {
 public:
  virtual ~TStream() = default;

  int Status = stOk;
  int ErrorInfo = 0;

  // Raw access. A Read that cannot get every byte it asks for fills all of buf with 0 and
  // sets stReadError.
  // Seek to a negative position sets stError.
  virtual void Read(void* buf, std::size_t count) = 0;
  virtual void Write(const void* buf, std::size_t count) = 0;
  virtual void Seek(std::int64_t pos) = 0;
  virtual std::int64_t GetPos() = 0;
  virtual std::int64_t GetSize() = 0;
  virtual void Flush() {}
  // Cuts the stream at the position.
  virtual void Truncate() {}

  // Records the first error; later errors do not overwrite it.
  virtual void Error(int code, int info);
  void Reset() {
    Status = stOk;
    ErrorInfo = 0;
  }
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

  // Guards for readers, to be used before memory is taken for what a file announces.
  // True when bytes more bytes are in the stream; otherwise sets stReadError.
  bool CheckRemaining(std::uint64_t bytes);
  // Reads a 16-bit (ReadCount16) or 32-bit signed (ReadCount32) count of items that each
  // take at least minItemBytes in the stream. A negative count or one above maxCount sets
  // stGetError, one whose items cannot fit in what remains sets stReadError; both give 0.
  std::uint16_t ReadCount16(std::size_t minItemBytes, std::uint32_t maxCount = 0xFFFF);
  std::uint32_t ReadCount32(std::size_t minItemBytes, std::uint32_t maxCount);

  // A 16-bit type number (0 for nil), then the type's stored form. Get gives nullptr for
  // nil, for an unregistered number (stGetError) and for an object whose load failed (the
  // half-read object is disposed). Put of an object with no registered record sets
  // stPutError and writes nothing.
  TObject* Get();
  void Put(const TObject* obj);

 private:
  std::uint32_t CheckCount(std::int64_t count, std::size_t minItemBytes, std::uint32_t maxCount);
  int getDepth_ = 0;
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
