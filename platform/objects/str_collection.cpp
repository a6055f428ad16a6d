/*
 * Changes only how one string is stored, with a 16-bit length; the flag, the count and the order
 * check come from the base class's ReadItems and WriteItems.
 */
#include "platform/objects/str_collection.h"

#include "platform/objects/register_objects.h"
#include "platform/objects/stream.h"

std::string TStrCollection::ReadItem(TStream& s) const {
  std::uint16_t len = s.ReadU16();
  // Checked before the string is allocated.
  if (!s.CheckRemaining(len)) return {};
  std::string item(len, '\0');
  if (len > 0) s.Read(item.data(), len);
  return item;
}

void TStrCollection::WriteItem(TStream& s, const std::string& item) const {
  s.WriteU16(static_cast<std::uint16_t>(item.size()));
  if (!item.empty()) s.Write(item.data(), item.size());
}

TObject* TStrCollection::Load(TStream& s) {
  auto* c = new TStrCollection;
  // A failed load still returns the object; Get sees the status and deletes it.
  c->ReadItems(s);
  return c;
}

const TStreamRec* TStrCollection::GetStreamRec() const { return &RStrCollection; }
