#pragma once
// The help index: 16-bit context numbers and the file positions of their topic pages.
#include <cstdint>
#include <vector>

#include "platform/objects/object.h"

class TStream;

class TContextTable : public TObject {
 public:
  TContextTable() = default;
  // contexts and positions slot by slot (the same length); the first entryCount contexts in
  // ascending order take part in the lookup.
  TContextTable(std::vector<std::uint16_t> contexts, std::vector<std::int32_t> positions,
                std::uint16_t entryCount);

  // The registered loader. A table whose slots the stream does not hold, or whose lookup
  // would reach past its slots, leaves the stream in an error status.
  static TObject* Load(TStream& s);
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;

  // File position of the topic page for context: the slot of an exact match, else of the
  // first context number greater than it; 0 when that slot holds none.
  std::int32_t TopicPos(std::uint16_t context) const;

  std::uint16_t GetEntryCount() const { return EntryCount; }
  int GetSlotCount() const { return static_cast<int>(Contexts.size()); }
  const std::vector<std::uint16_t>& GetContexts() const { return Contexts; }
  const std::vector<std::int32_t>& GetPositions() const { return Positions; }

 private:
  std::uint16_t EntryCount = 0;
  std::vector<std::uint16_t> Contexts;
  std::vector<std::int32_t> Positions;
};
