/*
 * Keeps an editable text in one block with a movable gap, so an edit moves only the bytes between
 * the old gap and the new place. Offsets below gapStart_ index the block directly; later ones are
 * shifted by the gap's length. Replace secures room in the block and in the line index before it
 * changes the text, while Assign builds both anew and swaps them in at the end.
 */
#include "platform/editors/text_buffer.h"

#include <algorithm>
#include <cstring>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_memory.h"

// The line index keeps its offsets in 32 bits.
static_assert(maxEditorTextSize < (std::size_t{1} << 32));

namespace {

// Room kept free beyond a text: an eighth of it (at most 16 MiB), so that the text grows
// by whole steps and is copied seldom, while the copy and the text together stay well
// under two and a half times its length.
std::size_t SpareFor(std::size_t length) {
  // A text of 80000 bytes gets 10000 + 4096 = 14096 spare; from 128 MiB on the share stays at 16
  // MiB. The 4096 gives even an empty text room to type.
  return std::min<std::size_t>(length / 8, std::size_t{16} << 20) + 4096;
}

}  // namespace

TTextBuffer::TTextBuffer(std::size_t limit) : limit_(limit) {}

std::string TTextBuffer::Copy(std::size_t pos, std::size_t count) const {
  std::size_t len = Length();
  if (pos >= len) return {};
  count = std::min(count, len - pos);
  std::string out;
  out.reserve(count);
  std::size_t end = pos + count;
  // With the gap at 10, 8 bytes from 6 come in two pieces: 6..9 from before the gap, then 10..13
  // from behind it.
  if (pos < gapStart_) out.append(text_.get() + pos, std::min(end, gapStart_) - pos);
  if (end > gapStart_) {
    std::size_t from = std::max(pos, gapStart_);
    out.append(text_.get() + from + GapLength(), end - from);
  }
  return out;
}

std::string_view TTextBuffer::Contiguous() {
  MoveGap(Length());
  return Front();
}

void TTextBuffer::MoveGap(std::size_t pos) {
  if (pos < gapStart_) {
    std::size_t n = gapStart_ - pos;
    // The ranges overlap when n exceeds the gap, hence memmove: moving a gap at 5..7 to 1 shifts
    // the 4 bytes at 1..4 to 4..7.
    std::memmove(text_.get() + gapEnd_ - n, text_.get() + pos, n);
    gapStart_ -= n;
    gapEnd_ -= n;
  } else if (pos > gapStart_) {
    std::size_t n = pos - gapStart_;
    std::memmove(text_.get() + gapStart_, text_.get() + gapEnd_, n);
    gapStart_ += n;
    gapEnd_ += n;
  }
}

bool TTextBuffer::Reserve(std::size_t count) {
  if (GapLength() >= count) return true;
  std::size_t grownLength = Length() + count;
  std::size_t wanted = grownLength + SpareFor(grownLength);
  std::unique_ptr<char[]> grown = text_memory::Allocate(wanted);
  if (!grown) return false;
  // The front keeps its place and the back goes to the end of the new block, so gapStart_ stays
  // valid and only the gap widens.
  std::size_t back = size_ - gapEnd_;
  if (gapStart_ > 0) std::memcpy(grown.get(), text_.get(), gapStart_);
  if (back > 0) std::memcpy(grown.get() + wanted - back, text_.get() + gapEnd_, back);
  text_ = std::move(grown);
  size_ = wanted;
  gapEnd_ = wanted - back;
  return true;
}

bool TTextBuffer::Assign(std::string_view bytes) {
  if (bytes.size() > limit_) return false;
  std::size_t wanted = bytes.size() + SpareFor(bytes.size());
  std::unique_ptr<char[]> fresh = text_memory::Allocate(wanted);
  if (!fresh) return false;
  TLineIndex lines;
  // Last step that can fail, so the members are untouched until here. The old block is released
  // only after the copy, so bytes may be a view of the present text.
  if (!lines.Rebuild(bytes, {})) return false;
  if (!bytes.empty()) std::memcpy(fresh.get(), bytes.data(), bytes.size());
  text_ = std::move(fresh);
  size_ = wanted;
  gapStart_ = bytes.size();
  gapEnd_ = size_;
  lines_ = std::move(lines);
  return true;
}

bool TTextBuffer::Replace(std::size_t pos, std::size_t count, std::string_view bytes) {
  std::size_t len = Length();
  pos = std::min(pos, len);
  count = std::min(count, len - pos);
  // Only the net growth needs room, as the replaced bytes join the gap: 12 bytes over 10 ask for
  // 2. Here bytes must not view this text, since Reserve may free the block and MoveGap shifts it.
  if (bytes.size() > count && (!Fits(bytes.size() - count) || !Reserve(bytes.size() - count)))
    return false;
  // The index makes room for the new line starts first: when it cannot, nothing changed.
  if (!lines_.Reserve(bytes)) return false;
  MoveGap(pos);
  if (count > 0) {
    // Erasing only widens the gap over the bytes behind it. The index hears of the erasure before
    // the insertion, in the order the text changes.
    gapEnd_ += count;
    lines_.OnErase(pos, count);
  }
  if (!bytes.empty()) {
    std::memcpy(text_.get() + gapStart_, bytes.data(), bytes.size());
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
  // A '\r' with no '\n' after it is ordinary text and gives 0.
  if (At(pos) == '\r' && pos + 1 < len && At(pos + 1) == '\n') return 2;
  return 0;
}

bool TTextBuffer::InsideBreak(std::size_t pos) const {
  return pos > 0 && pos < Length() && At(pos) == '\n' && At(pos - 1) == '\r';
}
