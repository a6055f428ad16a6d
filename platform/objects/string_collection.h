#pragma once
// TStringCollection: strings of up to 255 bytes in byte order (code page 437 bytes compare
// as unsigned), without repeats unless Duplicates is set. It keeps the strings themselves,
// not objects, so it is not a TSortedCollection, but it offers the same operations.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/object.h"

class TStringCollection : public TObject {
 public:
  TStringCollection() = default;

  bool Duplicates = false;

  int GetCount() const { return static_cast<int>(items_.size()); }
  // The string at index; an empty string for an index out of range.
  const std::string& At(int index) const;
  // The index of the first string not before key; true when that string equals key.
  bool Search(std::string_view key, int& index) const;
  // The index of s, or -1.
  int IndexOf(std::string_view s) const;
  // Inserts s, cut to MaxItemLength, in order; a refused duplicate gives false.
  bool Insert(std::string_view s);
  void AtFree(int index);
  void FreeAll() { items_.clear(); }

  // Negative, 0 or positive as a sorts before, with or after b.
  virtual int Compare(std::string_view a, std::string_view b) const;
  virtual std::size_t MaxItemLength() const { return 255; }

  // Stored form: see STORED_FORMS.md (type 51).
  static TObject* Load(TStream& s);
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;

 protected:
  // Reads the flag, the count and the strings into an empty collection; strings out of
  // order are a damaged form. Derived types call it from their load function.
  void ReadItems(TStream& s);
  void WriteItems(TStream& s) const;
  // The smallest number of stream bytes one stored string takes.
  virtual std::size_t MinStoredItemSize() const { return 1; }
  virtual std::string ReadItem(TStream& s) const;
  virtual void WriteItem(TStream& s, const std::string& item) const;

 private:
  std::vector<std::string> items_;
};
