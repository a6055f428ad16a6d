/*
 * Keeps one table from type number to record address, which Get uses to find a load function and
 * Put to check an object's record. A type must therefore be registered before it is stored or
 * loaded.
 */
#include "platform/objects/registry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Built on the first call, so even a registration made during static initialization finds it
// ready.
std::map<std::uint16_t, const TStreamRec*>& Registrations() {
  static std::map<std::uint16_t, const TStreamRec*> table;
  return table;
}

[[noreturn]] void StopOnBadRegistration(const TStreamRec& rec, const char* why) {
  std::fprintf(stderr, "Stream registration error: type number %u (%s) %s\n",
               static_cast<unsigned>(rec.ObjType), rec.Name ? rec.Name : "?", why);
  std::abort();
}

}  // namespace

void RegisterType(const TStreamRec& rec) {
  if (rec.ObjType == 0) StopOnBadRegistration(rec, "is reserved for nil");
  if (!rec.Load) StopOnBadRegistration(rec, "has no load function");
  // emplace leaves an entry already there untouched and returns it, so comparing addresses tells a
  // repeated record from a clash.
  auto [it, inserted] = Registrations().emplace(rec.ObjType, &rec);
  if (!inserted && it->second != &rec) StopOnBadRegistration(rec, "is registered twice");
}

void RegisterTypes(TStreamRecList list) {
  for (const TStreamRec* rec : list) RegisterType(*rec);
}

const TStreamRec* FindStreamRec(std::uint16_t objType) {
  auto it = Registrations().find(objType);
  return it == Registrations().end() ? nullptr : it->second;
}

bool IsRegistered(const TStreamRec* rec) { return rec && FindStreamRec(rec->ObjType) == rec; }

void ClearRegistrations() { Registrations().clear(); }
