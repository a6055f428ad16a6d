/*
 * Keeps an ordered list of owned objects and stores it as a count followed by the items. Insert,
 * AtFree and Free go through AtInsert and AtDelete, which hold the range checks and the passing of
 * ownership. ReadItems and WriteItems handle single items through the virtual GetItem and PutItem,
 * so a derived type can change the item form and keep the list form.
 */
#include "platform/objects/collection.h"

#include <algorithm>

#include "platform/objects/objects_const.h"
#include "platform/objects/register_objects.h"
#include "platform/objects/stream.h"

TCollection::~TCollection() = default;

TObject* TCollection::At(int index) const {
  // A null entry also gives nullptr, so the result alone does not prove the index wrong.
  if (index < 0 || index >= GetCount()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

void TCollection::AtInsert(int index, TObject* item) {
  // Owned before the list grows, so the item is disposed of if insert throws.
  std::unique_ptr<TObject> owned(item);
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, std::move(owned));
}

bool TCollection::Insert(TObject* item) {
  AtInsert(GetCount(), item);
  return true;
}

std::unique_ptr<TObject> TCollection::AtDelete(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  std::unique_ptr<TObject> item = std::move(items_[static_cast<std::size_t>(index)]);
  // Later items move down by one: after deleting index 1 of 4, the old 2 and 3 are at 1 and 2.
  items_.erase(items_.begin() + index);
  return item;
}

void TCollection::AtFree(int index) { AtDelete(index).reset(); }

// The qualified call searches by pointer even where a derived type overrides IndexOf. An item not
// found gives -1, and nothing is removed.
void TCollection::Free(TObject* item) { AtFree(TCollection::IndexOf(item)); }

void TCollection::FreeAll() { items_.clear(); }

int TCollection::IndexOf(const TObject* item) const {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [item](const std::unique_ptr<TObject>& p) { return p.get() == item; });
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TCollection::ForEach(const std::function<void(TObject*)>& action) const {
  // The action must not insert or remove items, as that would invalidate the loop's iterators.
  for (const auto& item : items_) action(item.get());
}

TObject* TCollection::FirstThat(const std::function<bool(TObject*)>& test) const {
  for (const auto& item : items_)
    if (test(item.get())) return item.get();
  return nullptr;
}

TObject* TCollection::LastThat(const std::function<bool(TObject*)>& test) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (test(it->get())) return it->get();
  return nullptr;
}

TObject* TCollection::GetItem(TStream& s) { return s.Get(); }

void TCollection::PutItem(TStream& s, const TObject* item) const { s.Put(item); }

void TCollection::ReadItems(TStream& s) {
  // Every stored item takes at least its 2-byte type number.
  std::uint32_t count = s.ReadCount32(2, MaxCollectionSize);
  items_.reserve(count);
  for (std::uint32_t i = 0; i < count && s.Ok(); ++i) items_.emplace_back(GetItem(s));
}

void TCollection::WriteItems(TStream& s) const {
  s.WriteI32(GetCount());
  for (const auto& item : items_) PutItem(s, item.get());
}

TObject* TCollection::Load(TStream& s) {
  auto* c = new TCollection;
  // On a stream error the collection is still returned with the items read so far, so the caller
  // must check the stream and dispose of it.
  c->ReadItems(s);
  return c;
}

const TStreamRec* TCollection::GetStreamRec() const { return &RCollection; }

void TCollection::Store(TStream& s) const { WriteItems(s); }
