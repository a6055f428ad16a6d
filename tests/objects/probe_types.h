#pragma once
// Small stored types for the tests: a probe that counts its live instances, so a test can
// see that nothing a failed load made is left behind, and a probe kind that is never
// registered.
#include <cstdint>

#include "platform/objects/object.h"
#include "platform/objects/registry.h"
#include "platform/objects/stream.h"

constexpr std::uint16_t otProbe = 9000;
constexpr std::uint16_t otOtherProbe = 9001;

// Stored form: a 16-bit value, then a byte that, when not 0, is taken as damage.
class TProbe : public TObject {
 public:
  explicit TProbe(std::uint16_t value = 0) : Value(value) { ++Live; }
  ~TProbe() override { --Live; }

  std::uint16_t Value;
  static inline int Live = 0;

  static TObject* Load(TStream& s);
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
};

// Another kind, to catch a reader that takes one kind for the other.
class TOtherProbe : public TObject {
 public:
  static TObject* Load(TStream&) { return new TOtherProbe; }
  const TStreamRec* GetStreamRec() const override;
};

// A kind whose record is never registered.
class TUnregisteredProbe : public TObject {
 public:
  const TStreamRec* GetStreamRec() const override;
};

// Clears the registry and registers the collections and the probes.
void RegisterForTests();
