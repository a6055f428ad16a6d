#pragma once
// One row of cells that a view fills before writing it with WriteLine or WriteBuf. Every
// operation clips to the buffer: an indent or count beyond it writes nothing there. The
// byte-drawing calls take code page 437 and show each byte's glyph; a wide character that
// any of them overwrites half of leaves a blank in its other half.
#include <cstdint>
#include <string_view>

#include "platform/core/screen_cell.h"

// The widest row a view can draw in one piece. Far wider than any DOS screen, so a view as
// wide as a large terminal still draws in one buffer.
constexpr int maxViewWidth = 1024;
static_assert(maxViewWidth >= maxScreenWidth, "a view as wide as the screen draws in one buffer");

// The length of a text with "~" highlight markers, as shown: the markers do not count.
int CStrLen(std::string_view text);

class TDrawBuffer {
 public:
  TDrawBuffer();

  // count copies of c from indent; c == 0 keeps the characters, attr == 0 keeps the
  // attributes (so either half can be filled on its own).
  void MoveChar(int indent, std::uint8_t c, std::uint8_t attr, int count);
  // The characters of str from indent; attr == 0 keeps the attributes. Returns the number
  // of cells written.
  int MoveStr(int indent, std::string_view str, std::uint8_t attr);
  // Like MoveStr, but each "~" switches between the low byte of attrs (normal) and the high
  // byte (highlight) and is not shown.
  int MoveCStr(int indent, std::string_view str, std::uint16_t attrs);
  // count characters from chars (no "~" handling, zero bytes included); attr == 0 keeps
  // the attributes.
  void MoveBuf(int indent, const std::uint8_t* chars, std::uint8_t attr, int count);
  // count whole cells from cells.
  void MoveCells(int indent, const TScreenCell* cells, int count);
  void PutChar(int indent, std::uint8_t c);
  void PutAttribute(int indent, std::uint8_t attr);

  // The clusters of a UTF-8 text from column indent, each as wide as the terminal shows it
  // (grapheme.h); attr == 0 keeps the attributes. Columns before 0 and from `limit` on are
  // left as they are; a wide cluster cut by either edge shows as a blank, never half a glyph.
  // Returns the columns from indent to where drawing stopped: the text's end, or the first
  // cluster reaching `limit` (the text beyond it is not read).
  int MoveUtf8(int indent, std::string_view utf8, std::uint8_t attr, int limit = maxViewWidth);
  // MoveUtf8 with the text scrolled sideways: its first `skip` columns are off to the left,
  // so that its column `skip` lands at indent.
  int MoveUtf8From(int indent, std::string_view utf8, int skip, std::uint8_t attr,
                   int limit = maxViewWidth);

  // The whole buffer.
  const TScreenCell* Data() const { return Cells(maxViewWidth); }
  TScreenCell* Data() { return Cells(maxViewWidth); }
  // The first `count` cells (at most Capacity()), all that a view as wide needs.
  const TScreenCell* Cells(int count) const {
    Reach(count);
    return cells_.at;
  }
  TScreenCell* Cells(int count) {
    Reach(count);
    return cells_.at;
  }
  // Out-of-range indexes are a programming error.
  const TScreenCell& operator[](int i) const {
    Reach(i + 1);
    return cells_.at[i];
  }
  TScreenCell& operator[](int i) {
    Reach(i + 1);
    return cells_.at[i];
  }
  static constexpr int Capacity() { return maxViewWidth; }

 private:
  void Mend(int from, int to);
  // The buffer starts as blanks, but only as far as anything reads or writes it: a view
  // draws a few dozen cells, and blanking all of them for every row it draws cost more
  // than the drawing.
  void Reach(int count) const {
    if (count > ready_) Blank(count);
  }
  void Blank(int count) const;
  void ReachText(int indent, std::size_t length);
  // Left unconstructed: Blank gives each cell its value the first time it is reached.
  union TCells {
    TCells() {}
    TScreenCell at[maxViewWidth];
  };
  mutable TCells cells_;
  mutable int ready_ = 0;
};
