#pragma once
// The bytes of a text in a gap buffer, with the index of its lines. A line ends at '\n';
// a '\r' right before it belongs to the line end, so CR LF and LF texts read alike and
// every byte is kept as it came. Positions are byte offsets, 0..Length().
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/editors/line_index.h"

class TTextBuffer {
 public:
  explicit TTextBuffer(std::size_t limit);

  std::size_t Length() const { return size_ - GapLength(); }
  std::size_t Limit() const { return limit_; }
  // A new limit, never below the text held now.
  void SetLimit(std::size_t limit) { limit_ = std::max(limit, Length()); }
  // Bytes held for the text, its gap included.
  std::size_t Capacity() const { return size_; }
  // The byte at pos (pos < Length()).
  std::uint8_t At(std::size_t pos) const {
    return static_cast<std::uint8_t>(pos < gapStart_ ? text_[pos] : text_[pos + GapLength()]);
  }
  // Calls f(byte) for each byte of [from, to) in order, until f gives false; gives the
  // offset where it stopped (to when it did not). Faster than At() in a loop.
  template <class F>
  std::size_t Scan(std::size_t from, std::size_t to, F f) const {
    const char* data = text_.get();
    std::size_t pos = from;
    for (; pos < to && pos < gapStart_; ++pos)
      if (!f(static_cast<std::uint8_t>(data[pos]))) return pos;
    data += GapLength();
    for (; pos < to; ++pos)
      if (!f(static_cast<std::uint8_t>(data[pos]))) return pos;
    return pos;
  }
  // count bytes from pos (cut at the end).
  std::string Copy(std::size_t pos, std::size_t count) const;
  // The whole text as one piece; moves the gap to the end.
  std::string_view Contiguous();
  // The text before and after the gap.
  std::string_view Front() const { return {text_.get(), gapStart_}; }
  std::string_view Back() const { return {text_.get() + gapEnd_, size_ - gapEnd_}; }

  // Replaces the whole text; false (nothing changed) when it is over the limit or no
  // memory is to be had.
  [[nodiscard]] bool Assign(std::string_view bytes);
  // Puts bytes in place of the count bytes at pos (both cut to the text). False, and
  // nothing changes, when the text would pass the limit or memory runs out.
  [[nodiscard]] bool Replace(std::size_t pos, std::size_t count, std::string_view bytes);
  [[nodiscard]] bool Insert(std::size_t pos, std::string_view bytes) {
    return Replace(pos, 0, bytes);
  }
  void Erase(std::size_t pos, std::size_t count) { (void)Replace(pos, count, {}); }
  // Whether count more bytes fit under the limit.
  bool Fits(std::size_t count) const { return count <= limit_ - Length(); }

  // --- lines ------------------------------------------------------------------------
  std::size_t LineCount() const { return lines_.LineCount(); }
  std::size_t LineOf(std::size_t pos) const { return lines_.LineOf(pos); }
  std::size_t LineStart(std::size_t line) const { return lines_.LineStart(line); }
  // Where the line's text ends: at its CR LF or LF, or at the end of the text.
  std::size_t LineEnd(std::size_t line) const;
  // The bytes of the line end that starts at pos: 2 for CR LF, 1 for LF, else 0.
  std::size_t BreakLengthAt(std::size_t pos) const;
  // True when pos lies between the CR and the LF of a CR LF: no cursor may stand there.
  bool InsideBreak(std::size_t pos) const;

 private:
  std::size_t GapLength() const { return gapEnd_ - gapStart_; }
  void MoveGap(std::size_t pos);
  bool Reserve(std::size_t count);

  std::size_t limit_;
  // Left uninitialised: a large text is copied in at once, and zeroing it first would cost
  // a second pass over every byte.
  std::unique_ptr<char[]> text_;
  std::size_t size_ = 0;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
  TLineIndex lines_;
};
