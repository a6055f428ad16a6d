#pragma once
// TCollection: an ordered list of objects that it owns. Indices run from 0 to GetCount()-1.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/objects/object.h"

class TCollection : public TObject {
 public:
  TCollection() = default;
  ~TCollection() override;

  int GetCount() const { return static_cast<int>(items_.size()); }
  // The item at index, or nullptr for an index out of range.
  TObject* At(int index) const;
  // Takes ownership of item (which may be null). An index out of range appends.
  void AtInsert(int index, TObject* item);
  // Takes ownership of item; a plain collection appends it. Gives whether the item is now
  // in the collection: one that is refused (see TSortedCollection) has been disposed.
  virtual bool Insert(TObject* item);
  // Removes the item at index and hands it to the caller.
  std::unique_ptr<TObject> AtDelete(int index);
  // Removes and disposes of the item at index / of item / of every item.
  void AtFree(int index);
  void Free(TObject* item);
  void FreeAll();
  // The index of item, or -1.
  virtual int IndexOf(const TObject* item) const;

  void ForEach(const std::function<void(TObject*)>& action) const;
  // The first (last) item for which test is true, or nullptr.
  TObject* FirstThat(const std::function<bool(TObject*)>& test) const;
  TObject* LastThat(const std::function<bool(TObject*)>& test) const;

  // Stored form: see STORED_FORMS.md (type 50).
  static TObject* Load(TStream& s);
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;

 protected:
  // Reads the count and the items into an empty collection. Derived types call it from
  // their load function, after construction, so that GetItem dispatches to them.
  void ReadItems(TStream& s);
  void WriteItems(TStream& s) const;
  // One item of the stored form; by default an object written with Put.
  virtual TObject* GetItem(TStream& s);
  virtual void PutItem(TStream& s, const TObject* item) const;

  std::vector<std::unique_ptr<TObject>> items_;
};
