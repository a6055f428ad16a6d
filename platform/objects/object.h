#pragma once
// The root of every framework object that can be written to and read from a stream.
#include <cstdint>

class TStream;
struct TStreamRec;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The registration record of the object's dynamic type; nullptr for a type that is
  // never stored. Put writes nothing for an object whose record is null or unregistered.
  virtual const TStreamRec* GetStreamRec() const { return nullptr; }
  // Writes the object's stored form (without its type number).
  virtual void Store(TStream&) const {}
};
