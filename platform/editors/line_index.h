#pragma once
// The start of every line of a text, kept up to date edit by edit. A line starts after each
// '\n'; line 0 starts at 0. The starts live in an array with a gap at the last edit: starts
// before the gap are stored as offsets from the text's beginning, starts after it as
// distances from the text's end, so an edit shifts no stored start and typing in one
// place costs nothing beyond the new line breaks it adds.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TLineIndex {
 public:
  // Indexes the text made of `front` followed by `back` (the two sides of a gap buffer).
  // False, and the index as it was, when memory for it cannot be had.
  [[nodiscard]] bool Rebuild(std::string_view front, std::string_view back);

  // Makes room for the line starts `inserted` brings; false when memory cannot be had. An
  // edit asks before it changes anything, so a failure leaves the text as it was.
  [[nodiscard]] bool Reserve(std::string_view inserted);
  // `inserted` went in at pos (after Reserve(inserted) gave true).
  void OnInsert(std::size_t pos, std::string_view inserted);
  // count bytes at pos went out.
  void OnErase(std::size_t pos, std::size_t count);

  std::size_t LineCount() const { return StartCount() + 1; }
  // The offset where line starts; the text's length for line >= LineCount().
  std::size_t LineStart(std::size_t line) const;
  // The line that holds offset pos (the last line for pos >= length).
  std::size_t LineOf(std::size_t pos) const;
  std::size_t TextLength() const { return length_; }

 private:
  std::size_t StartCount() const { return gapStart_ + (slots_.size() - gapEnd_); }
  // The start of line k + 1 (k counts stored starts, 0-based).
  std::size_t StoredStart(std::size_t k) const;
  // Number of stored starts that are <= pos.
  std::size_t CountStartsUpTo(std::size_t pos) const;
  void MoveGapTo(std::size_t k);

  std::vector<std::uint32_t> slots_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
  std::size_t length_ = 0;
};
