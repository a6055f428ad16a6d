/*
 * Keeps the entered strings of all ids as packed records in one static block. A record's start is
 * known only from the lengths before it, so each search walks from offset 0, with RecordEnd giving
 * the next start and ending the walk at the used count. HistoryAdd removes an equal string, makes
 * room at the front and appends at the back; HistoryStr turns an index from the newest into one
 * from the oldest. The stream functions move the raw bytes.
 */
#include "platform/dialogs/history_list.h"

#include <array>
#include <cstring>
#include <optional>

#include "platform/core/globals.h"
#include "platform/objects/stream.h"
#include "runtime/grapheme.h"
#include "runtime/utf8_text.h"

namespace {

constexpr std::size_t RecordHeader = 2;  // id byte and length byte

struct THistoryBlock {
  std::array<std::uint8_t, HistorySize> bytes{};
  std::size_t used = 0;
};

THistoryBlock& Block() {
  static THistoryBlock block;
  return block;
}

// The end of the record that starts at pos, or nothing when it runs past the used bytes.
std::optional<std::size_t> RecordEnd(const THistoryBlock& b, std::size_t pos) {
  // The header must lie inside the used bytes before the length byte at pos + 1 may be read.
  if (pos + RecordHeader > b.used) return std::nullopt;
  std::size_t end = pos + RecordHeader + b.bytes[pos + 1];
  if (end > b.used) return std::nullopt;
  return end;
}

std::string_view RecordText(const THistoryBlock& b, std::size_t pos) {
  return {reinterpret_cast<const char*>(b.bytes.data() + pos + RecordHeader), b.bytes[pos + 1]};
}

void DeleteRecord(THistoryBlock& b, std::size_t pos, std::size_t end) {
  // Source and target can overlap, which memmove allows and memcpy does not.
  std::memmove(b.bytes.data() + pos, b.bytes.data() + end, b.used - end);
  b.used -= end - pos;
}

void DeleteString(THistoryBlock& b, std::uint8_t id, std::string_view str) {
  std::size_t pos = 0;
  while (auto end = RecordEnd(b, pos)) {
    if (b.bytes[pos] == id && utf8_text::AsUtf8(RecordText(b, pos)) == str) {
      DeleteRecord(b, pos, *end);
      return;
    }
    pos = *end;
  }
}

// Cuts a damaged tail so that the block holds whole records only.
void DropBrokenTail(THistoryBlock& b) {
  std::size_t pos = 0;
  while (auto end = RecordEnd(b, pos)) pos = *end;
  b.used = pos;
}

}  // namespace

void HistoryAdd(std::uint8_t id, std::string_view str) {
  if (str.empty()) return;
  // A length byte counts the text: a longer one is cut where a character ends.
  if (str.size() > 255) str = str.substr(0, grapheme::ClusterStart(str, 255));
  THistoryBlock& b = Block();
  // Done before room is measured, so the old copy's bytes are free and no other record is dropped
  // for them.
  DeleteString(b, id, str);
  std::size_t size = RecordHeader + str.size();
  // With 1000 bytes used and a record of 30, the oldest go until at most 994 are used. A record
  // takes at most 257 bytes, so an emptied block has room for it.
  while (b.used + size > HistorySize) {
    auto end = RecordEnd(b, 0);
    if (!end) {
      b.used = 0;
      break;
    }
    DeleteRecord(b, 0, *end);
  }
  b.bytes[b.used] = id;
  b.bytes[b.used + 1] = static_cast<std::uint8_t>(str.size());
  std::memcpy(b.bytes.data() + b.used + RecordHeader, str.data(), str.size());
  b.used += size;
}

int HistoryCount(std::uint8_t id) {
  const THistoryBlock& b = Block();
  int count = 0;
  std::size_t pos = 0;
  while (auto end = RecordEnd(b, pos)) {
    if (b.bytes[pos] == id) ++count;
    pos = *end;
  }
  return count;
}

std::string HistoryStr(std::uint8_t id, int index) {
  // With three strings, index 0 gives 2: two matches are passed over and the third is returned.
  // Index 3 gives -1, so the result is empty.
  int fromOldest = HistoryCount(id) - 1 - index;
  if (index < 0 || fromOldest < 0) return {};
  const THistoryBlock& b = Block();
  std::size_t pos = 0;
  while (auto end = RecordEnd(b, pos)) {
    // The countdown runs only for records of this id, because && stops at a different one.
    if (b.bytes[pos] == id && fromOldest-- == 0) return utf8_text::AsUtf8(RecordText(b, pos));
    pos = *end;
  }
  return {};
}

void ClearHistory() { Block().used = 0; }
PLATFORM_STATE_RESET(ClearHistory());

void InitHistory() { ClearHistory(); }

void DoneHistory() { ClearHistory(); }

void StoreHistory(TStream& s) {
  const THistoryBlock& b = Block();
  s.WriteU16(static_cast<std::uint16_t>(b.used));
  if (b.used > 0) s.Write(b.bytes.data(), b.used);
}

void LoadHistory(TStream& s) {
  THistoryBlock& b = Block();
  b.used = 0;
  std::uint16_t count = s.ReadU16();
  if (count > HistorySize) {
    s.Error(stGetError, count);
    return;
  }
  if (count > 0) s.Read(b.bytes.data(), count);
  if (!s.Ok()) return;
  // Set only after a good read, so a failed one leaves the lists empty.
  b.used = count;
  DropBrokenTail(b);
}
