#pragma once
// TSortedCollection: a collection kept in the order of Compare on the items' keys. Derived
// types give Compare (and KeyOf when the key is not the item itself). It has no stream type
// of its own; a derived type that is stored uses ReadSorted and WriteSorted.
#include "platform/objects/collection.h"

class TSortedCollection : public TCollection {
 public:
  // When false an item whose key is already present is refused.
  bool Duplicates = false;

  // Negative, 0 or positive as key1 sorts before, with or after key2.
  virtual int Compare(const void* key1, const void* key2) const = 0;
  virtual const void* KeyOf(const TObject* item) const { return item; }
  // The index of the first item whose key is not before key; true when that item's key
  // equals key.
  virtual bool Search(const void* key, int& index) const;
  // Inserts in order, after any equal items; a refused duplicate is disposed and false is
  // given. Nil is refused.
  bool Insert(TObject* item) override;
  // The index of item itself (not only of an equal key), or -1.
  int IndexOf(const TObject* item) const override;

 protected:
  // The stored form of a sorted collection: the Duplicates flag, then the count and the
  // items. Nil items, items out of order, or repeated while Duplicates is false, are a
  // damaged form. GetItem must give only items of the kind Compare expects (GetAs).
  void ReadSorted(TStream& s);
  void WriteSorted(TStream& s) const;
};
