/*
 * Stores a probe as a 16-bit value and a check byte, loads it back, and ties each probe kind to
 * its stream record, which RegisterForTests enters in a freshly cleared table.
 */
#include "tests/objects/probe_types.h"

#include "platform/objects/register_objects.h"

namespace {
const TStreamRec RProbe{otProbe, "TProbe", &TProbe::Load};
const TStreamRec ROtherProbe{otOtherProbe, "TOtherProbe", &TOtherProbe::Load};
const TStreamRec RUnregisteredProbe{9002, "TUnregisteredProbe", &TOtherProbe::Load};
}  // namespace

TObject* TProbe::Load(TStream& s) {
  auto* p = new TProbe(s.ReadU16());
  // The probe is returned even on damage, so the caller must dispose of it.
  if (s.ReadU8() != 0) s.Error(stGetError, 0);
  return p;
}

const TStreamRec* TProbe::GetStreamRec() const { return &RProbe; }

void TProbe::Store(TStream& s) const {
  s.WriteU16(Value);
  s.WriteU8(0);
}

const TStreamRec* TOtherProbe::GetStreamRec() const { return &ROtherProbe; }

const TStreamRec* TUnregisteredProbe::GetStreamRec() const { return &RUnregisteredProbe; }

void RegisterForTests() {
  ClearRegistrations();
  RegisterTypes(CollectionTypes);
  RegisterType(RProbe);
  RegisterType(ROtherProbe);
}
