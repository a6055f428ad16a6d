/*
 * Edits a text by moving a gap to the edit position and growing or filling it there. Replace is
 * the path for inserting and erasing: it checks the limit and gets memory first, then changes the
 * bytes and tells lines_ of each step. Positions from gapStart_ on lie gapLength() further along
 * in text_.
 */
#include "platform/editors/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

TTextBuffer::TTextBuffer(std::size_t limit) : limit_(limit) {}

std::string TTextBuffer::Copy(std::size_t pos, std::size_t count) const {
  std::size_t len = Length();
  if (pos >= len) return {};
  count = std::min(count, len - pos);
  std::string out;
  out.reserve(count);
  std::size_t end = pos + count;
  if (pos < gapStart_) out.append(text_.data() + pos, std::min(end, gapStart_) - pos);
  if (end > gapStart_) {
    std::size_t from = std::max(pos, gapStart_);
    out.append(text_.data() + from + gapLength(), end - from);
  }
  return out;
}

// The view points into text_, so it holds only until the next change to the buffer.
std::string_view TTextBuffer::Contiguous() {
  MoveGap(Length());
  return Front();
}

// Only the bytes between the gap and pos move. memmove is needed because source and target overlap
// when the gap is shorter than that stretch.
void TTextBuffer::MoveGap(std::size_t pos) {
  if (pos < gapStart_) {
    std::size_t n = gapStart_ - pos;
    std::memmove(text_.data() + gapEnd_ - n, text_.data() + pos, n);
    gapStart_ -= n;
    gapEnd_ -= n;
  } else if (pos > gapStart_) {
    std::size_t n = pos - gapStart_;
    std::memmove(text_.data() + gapStart_, text_.data() + gapEnd_, n);
    gapStart_ += n;
    gapEnd_ += n;
  }
}

bool TTextBuffer::Reserve(std::size_t count) {
  if (gapLength() >= count) return true;
  std::size_t len = Length();
  // Doubles from at least 1024 up to the limit, but never below the need: 1000 bytes in a
  // 1024-byte array, with 100 to add, give 2048.
  std::size_t wanted = std::max(len + count, std::min(limit_, std::max<std::size_t>(1024, text_.size() * 2)));
  try {
    std::vector<char> grown(wanted);
    std::size_t back = text_.size() - gapEnd_;
    if (gapStart_ > 0) std::memcpy(grown.data(), text_.data(), gapStart_);
    if (back > 0) std::memcpy(grown.data() + wanted - back, text_.data() + gapEnd_, back);
    text_.swap(grown);
    gapEnd_ = wanted - back;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool TTextBuffer::Assign(std::string_view bytes) {
  if (bytes.size() > limit_) return false;
  try {
    std::vector<char> fresh(std::max<std::size_t>(bytes.size() + 1024, 1024));
    if (!bytes.empty()) std::memcpy(fresh.data(), bytes.data(), bytes.size());
    text_.swap(fresh);
  } catch (const std::bad_alloc&) {
    return false;
  }
  gapStart_ = bytes.size();
  gapEnd_ = text_.size();
  // The gap lies behind the new bytes by now, so Front() is the whole text.
  lines_.Rebuild(Front(), {});
  return true;
}

bool TTextBuffer::Replace(std::size_t pos, std::size_t count, std::string_view bytes) {
  std::size_t len = Length();
  pos = std::min(pos, len);
  count = std::min(count, len - pos);
  // Only net growth needs room: putting 8 bytes over 5 asks for 3, as the erased 5 join the gap.
  if (bytes.size() > count && (!Fits(bytes.size() - count) || !Reserve(bytes.size() - count)))
    return false;
  MoveGap(pos);
  if (count > 0) {
    gapEnd_ += count;
    lines_.OnErase(pos, count);
  }
  if (!bytes.empty()) {
    std::memcpy(text_.data() + gapStart_, bytes.data(), bytes.size());
    gapStart_ += bytes.size();
    lines_.OnInsert(pos, bytes);
  }
  return true;
}

std::size_t TTextBuffer::LineEnd(std::size_t line) const {
  if (line + 1 >= LineCount()) return Length();
  std::size_t lf = LineStart(line + 1) - 1;
  if (lf > LineStart(line) && At(lf - 1) == '\r') return lf - 1;
  return lf;
}

std::size_t TTextBuffer::BreakLengthAt(std::size_t pos) const {
  std::size_t len = Length();
  if (pos >= len) return 0;
  if (At(pos) == '\n') return 1;
  // A CR with no LF after it is ordinary text and gives 0.
  if (At(pos) == '\r' && pos + 1 < len && At(pos + 1) == '\n') return 2;
  return 0;
}

bool TTextBuffer::InsideBreak(std::size_t pos) const {
  return pos > 0 && pos < Length() && At(pos) == '\n' && At(pos - 1) == '\r';
}
