#pragma once
// TStrCollection: a string collection whose strings are not limited to 255 bytes; each is
// stored with a 16-bit length, so up to 65535 bytes.
#include "platform/objects/string_collection.h"

class TStrCollection : public TStringCollection {
 public:
  std::size_t MaxItemLength() const override { return 0xFFFF; }

  // Stored form: see STORED_FORMS.md (type 69).
  static TObject* Load(TStream& s);
  const TStreamRec* GetStreamRec() const override;

 protected:
  std::size_t MinStoredItemSize() const override { return 2; }
  std::string ReadItem(TStream& s) const override;
  void WriteItem(TStream& s, const std::string& item) const override;
};
