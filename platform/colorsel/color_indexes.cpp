/*
 * Keeps the dialog's selection in one global and moves it to and from a stream as a section with
 * its own length.
 */
#include "platform/colorsel/color_indexes.h"

#include <cstddef>

#include "platform/core/globals.h"

PLATFORM_GLOBAL(std::unique_ptr<TColorIndex>, ColorIndexes, nullptr);

namespace {

constexpr std::size_t kHeaderBytes = 2;  // the group index and the group count
// The length byte counts the two header bytes too, so 253 groups are the most it can describe.
constexpr std::size_t kMaxGroups = 255 - kHeaderBytes;

}  // namespace

void StoreIndexes(TStream& s) {
  if (!ColorIndexes || ColorIndexes->ColorIndex.size() > kMaxGroups) {
    s.WriteU8(0);
    return;
  }
  const std::vector<std::uint8_t>& items = ColorIndexes->ColorIndex;
  // Three groups give the bytes 5, group index, 3 and three item indexes.
  s.WriteU8(static_cast<std::uint8_t>(items.size() + kHeaderBytes));
  s.WriteU8(ColorIndexes->GroupIndex);
  s.WriteU8(static_cast<std::uint8_t>(items.size()));
  if (!items.empty()) s.Write(items.data(), items.size());
}

void LoadIndexes(TStream& s) {
  const std::size_t length = s.ReadU8();
  if (length == 0) return;
  std::vector<std::uint8_t> bytes(length);
  // The whole section is read before it is judged, so a rejected one is still passed over.
  s.Read(bytes.data(), length);
  // The length test must precede bytes[1], which a section of one byte does not have.
  if (!s.Ok() || length < kHeaderBytes || bytes[1] + kHeaderBytes != length) return;
  auto loaded = std::make_unique<TColorIndex>();
  loaded->GroupIndex = bytes[0];
  loaded->ColorIndex.assign(bytes.begin() + kHeaderBytes, bytes.end());
  ColorIndexes = std::move(loaded);
}
