/*
 * Loads, stores and searches the help index, held as two parallel arrays. In the stream come the
 * entry count, the slot count, all the contexts and then all the positions. Load checks both
 * counts before it sizes the arrays, which keeps every index of the later search within them.
 */
#include "help/context_table.h"

#include <cassert>
#include <memory>

#include "help/help_types.h"
#include "platform/objects/stream.h"

namespace {
constexpr std::int64_t kSlotBytes = 2 + 4;  // a context number and a position
}

TContextTable::TContextTable(std::vector<std::uint16_t> contexts,
                             std::vector<std::int32_t> positions, std::uint16_t entryCount)
    : EntryCount(entryCount), Contexts(std::move(contexts)), Positions(std::move(positions)) {
  assert(Contexts.size() == Positions.size() && EntryCount <= Contexts.size());
}

const TStreamRec* TContextTable::GetStreamRec() const { return &RContextTable; }

TObject* TContextTable::Load(TStream& s) {
  auto table = std::make_unique<TContextTable>();
  table->EntryCount = s.ReadU16();
  const std::uint16_t slots = s.ReadU16();
  if (!s.Ok()) return table.release();
  if (table->EntryCount > slots) {
    s.Error(stGetError, 0);
    return table.release();
  }
  // Checked before the arrays grow: a count of 1000 needs 6000 bytes still to come, or nothing is
  // allocated.
  if (s.Remaining() < slots * kSlotBytes) {
    s.Error(stReadError, 0);
    return table.release();
  }
  table->Contexts.resize(slots);
  table->Positions.resize(slots);
  for (auto& c : table->Contexts) c = s.ReadU16();
  for (auto& p : table->Positions) p = s.ReadI32();
  return table.release();
}

void TContextTable::Store(TStream& s) const {
  s.WriteU16(EntryCount);
  s.WriteU16(static_cast<std::uint16_t>(Contexts.size()));
  for (std::uint16_t c : Contexts) s.WriteU16(c);
  for (std::int32_t p : Positions) s.WriteI32(p);
}

// Binary search that leaves lo at the wanted slot. With contexts 2, 5, 9, looking up 6 ends with
// lo = 2, the slot of 9; looking up 10 ends with lo = 3, past the slots, and gives 0.
std::int32_t TContextTable::TopicPos(std::uint16_t context) const {
  int lo = 0;
  int hi = static_cast<int>(EntryCount) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (Contexts[mid] < context) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (Contexts[mid] == context) lo = mid;
    }
  }
  return lo < GetSlotCount() ? Positions[lo] : 0;
}
