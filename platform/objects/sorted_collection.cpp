/*
 * Keeps items in key order by placing and finding them through Search. Loading does not sort:
 * items are taken as stored, then checked, and a fault puts the stream in error, on which Get
 * disposes of the collection. The inherited AtInsert bypasses the order.
 */
#include "platform/objects/sorted_collection.h"

#include "platform/objects/sorted_search.h"
#include "platform/objects/stream.h"

bool TSortedCollection::Search(const void* key, int& index) const {
  return SearchSorted(
      GetCount(), [&](int i) { return Compare(KeyOf(At(i)), key); }, index);
}

bool TSortedCollection::Insert(TObject* item) {
  int index = 0;
  if (!item) return false;  // nil has no key
  const void* key = KeyOf(item);
  if (Search(key, index)) {
    if (!Duplicates) {
      delete item;
      return false;
    }
    // After the equal items, so that equal items keep the order they came in.
    while (index < GetCount() && Compare(KeyOf(At(index)), key) == 0) ++index;
  }
  AtInsert(index, item);
  return true;
}

int TSortedCollection::IndexOf(const TObject* item) const {
  int index = 0;
  if (!item || !Search(KeyOf(item), index)) return -1;
  // Search gives the first equal key, so with duplicates the wanted object may lie further along
  // the run.
  for (; index < GetCount(); ++index) {
    if (At(index) == item) return index;
    if (Compare(KeyOf(At(index)), KeyOf(item)) != 0) break;
  }
  return -1;
}

void TSortedCollection::ReadSorted(TStream& s) {
  std::uint8_t dup = s.ReadU8();
  if (dup > 1) s.Error(stGetError, 0);
  Duplicates = dup == 1;
  ReadItems(s);
  for (int i = 0; i < GetCount() && s.Ok(); ++i)
    if (!At(i)) s.Error(stGetError, 0);  // nil has no key
  for (int i = 1; i < GetCount() && s.Ok(); ++i) {
    int c = Compare(KeyOf(At(i - 1)), KeyOf(At(i)));
    // Without Duplicates, keys 1, 2, 2 fail at i = 2, where c is 0.
    if (c > 0 || (c == 0 && !Duplicates)) s.Error(stGetError, 0);
  }
}

void TSortedCollection::WriteSorted(TStream& s) const {
  s.WriteU8(Duplicates ? 1 : 0);
  WriteItems(s);
}
