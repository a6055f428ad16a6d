/*
 * Holds strings by value in a sorted vector, with insertion and lookup sharing one binary search.
 * Reading and writing run through the virtual ReadItem, WriteItem and MinStoredItemSize, so a
 * derived type changes the string format without touching the loops. Stored strings must already
 * be in order; they are checked, not sorted.
 */
#include "platform/objects/string_collection.h"

#include "platform/objects/objects_const.h"
#include "platform/objects/register_objects.h"
#include "platform/objects/sorted_search.h"
#include "platform/objects/stream.h"

const std::string& TStringCollection::At(int index) const {
  static const std::string empty;
  if (index < 0 || index >= GetCount()) return empty;
  return items_[static_cast<std::size_t>(index)];
}

bool TStringCollection::Search(std::string_view key, int& index) const {
  return SearchSorted(
      GetCount(), [&](int i) { return Compare(items_[static_cast<std::size_t>(i)], key); }, index);
}

int TStringCollection::IndexOf(std::string_view s) const {
  int index = 0;
  // The key is cut just as Insert cuts it, so a 300-byte string is found again by its first 255
  // bytes.
  return Search(s.substr(0, MaxItemLength()), index) ? index : -1;
}

bool TStringCollection::Insert(std::string_view s) {
  s = s.substr(0, MaxItemLength());
  int index = 0;
  if (Search(s, index)) {
    if (!Duplicates) return false;
    // After the equal strings, as a sorted collection places equal items.
    while (index < GetCount() && Compare(items_[static_cast<std::size_t>(index)], s) == 0) ++index;
  }
  items_.insert(items_.begin() + index, std::string(s));
  return true;
}

void TStringCollection::AtFree(int index) {
  if (index >= 0 && index < GetCount()) items_.erase(items_.begin() + index);
}

// string_view compares chars as unsigned bytes, so 0x80 sorts after 'z' (0x7A).
int TStringCollection::Compare(std::string_view a, std::string_view b) const {
  return a.compare(b);
}

std::string TStringCollection::ReadItem(TStream& s) const { return s.ReadStr(); }

void TStringCollection::WriteItem(TStream& s, const std::string& item) const { s.WriteStr(item); }

void TStringCollection::ReadItems(TStream& s) {
  std::uint8_t dup = s.ReadU8();
  if (dup > 1) s.Error(stGetError, 0);
  Duplicates = dup == 1;
  // The count is checked against the bytes left before reserve takes memory. After a bad flag the
  // stream reads zeros, so the count is 0 and the loop is skipped.
  std::uint32_t count = s.ReadCount32(MinStoredItemSize(), MaxCollectionSize);
  items_.reserve(count);
  for (std::uint32_t i = 0; i < count && s.Ok(); ++i) {
    std::string item = ReadItem(s);
    if (!items_.empty()) {
      int c = Compare(items_.back(), item);
      if (c > 0 || (c == 0 && !Duplicates)) s.Error(stGetError, 0);
    }
    items_.push_back(std::move(item));
  }
}

void TStringCollection::WriteItems(TStream& s) const {
  s.WriteU8(Duplicates ? 1 : 0);
  s.WriteI32(GetCount());
  for (const std::string& item : items_) WriteItem(s, item);
}

// The object is returned even when reading failed; Get sees the stream's status and deletes it.
TObject* TStringCollection::Load(TStream& s) {
  auto* c = new TStringCollection;
  c->ReadItems(s);
  return c;
}

const TStreamRec* TStringCollection::GetStreamRec() const { return &RStringCollection; }

void TStringCollection::Store(TStream& s) const { WriteItems(s); }
