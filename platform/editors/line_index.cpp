#include "platform/editors/line_index.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

std::size_t CountBreaks(std::string_view text) {
  if (text.empty()) return 0;  // its data may be null, which memchr must not see
  std::size_t n = 0;
  for (const char *p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))); ++p)
    ++n;
  return n;
}

}  // namespace

bool TLineIndex::Rebuild(std::string_view front, std::string_view back) {
  // Counted first, so that a large text takes its index in one allocation.
  std::vector<std::uint32_t> slots;
  try {
    slots.reserve(CountBreaks(front) + CountBreaks(back));
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t offset = 0;
  for (std::string_view part : {front, back}) {
    if (part.empty()) continue;
    const char* begin = part.data();
    const char* end = begin + part.size();
    for (const char* p = begin;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
         ++p)
      slots.push_back(static_cast<std::uint32_t>(offset + static_cast<std::size_t>(p - begin) + 1));
    offset += part.size();
  }
  slots_ = std::move(slots);
  length_ = offset;
  gapStart_ = slots_.size();
  gapEnd_ = slots_.size();
  return true;
}

// With length 20, a slot of 5 behind the gap means a start at 15.
std::size_t TLineIndex::StoredStart(std::size_t k) const {
  if (k < gapStart_) return slots_[k];
  return length_ - slots_[gapEnd_ + (k - gapStart_)];
}

std::size_t TLineIndex::LineStart(std::size_t line) const {
  if (line == 0) return 0;
  if (line > StartCount()) return length_;
  return StoredStart(line - 1);
}

std::size_t TLineIndex::CountStartsUpTo(std::size_t pos) const {
  std::size_t lo = 0;
  std::size_t hi = StartCount();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    if (StoredStart(mid) <= pos)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

std::size_t TLineIndex::LineOf(std::size_t pos) const { return CountStartsUpTo(pos); }

// Each start that crosses the gap changes form, by the same subtraction both ways, so length_ must
// still be the length from before the edit. When the gap is empty, both indexes name one slot,
// which is converted in place.
void TLineIndex::MoveGapTo(std::size_t k) {
  while (gapStart_ > k) {
    --gapStart_;
    --gapEnd_;
    slots_[gapEnd_] = static_cast<std::uint32_t>(length_ - slots_[gapStart_]);
  }
  while (gapStart_ < k) {
    slots_[gapStart_] = static_cast<std::uint32_t>(length_ - slots_[gapEnd_]);
    ++gapStart_;
    ++gapEnd_;
  }
}

bool TLineIndex::Reserve(std::string_view inserted) {
  std::size_t extra = CountBreaks(inserted);
  if (gapEnd_ - gapStart_ >= extra) return true;
  std::size_t back = slots_.size() - gapEnd_;
  std::size_t newSize = std::max(slots_.size() + slots_.size() / 2, StartCount() + extra + 16);
  std::vector<std::uint32_t> grown;
  try {
    grown.resize(newSize);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::copy_n(slots_.begin(), gapStart_, grown.begin());
  std::copy_n(slots_.begin() + static_cast<std::ptrdiff_t>(gapEnd_), back,
              grown.end() - static_cast<std::ptrdiff_t>(back));
  slots_ = std::move(grown);
  gapEnd_ = slots_.size() - back;
  return true;
}

void TLineIndex::OnInsert(std::size_t pos, std::string_view inserted) {
  // Starts after pos keep their distance from the end; those at or before it keep their
  // offset. Only the new breaks are added, at the gap.
  MoveGapTo(CountStartsUpTo(pos));
  for (std::size_t lf = inserted.find('\n'); lf != std::string_view::npos;
       lf = inserted.find('\n', lf + 1))
    slots_[gapStart_++] = static_cast<std::uint32_t>(pos + lf + 1);
  length_ += inserted.size();
}

// In "a\nb\nc" (length 5, starts 2 and 4), erasing 1 byte at 1 drops start 2. Start 4, held as
// distance 1, reads as 3 once the length is 4.
void TLineIndex::OnErase(std::size_t pos, std::size_t count) {
  MoveGapTo(CountStartsUpTo(pos));
  std::size_t end = pos + count;
  // The starts right after the gap are the smallest ones beyond pos; those up to end lose
  // their line break.
  while (gapEnd_ < slots_.size() && length_ - slots_[gapEnd_] <= end) ++gapEnd_;
  length_ -= count;
}
