/*
 * Encodes a picture row by row, cutting each row into stretches of one character in one attribute.
 * The encoder collects the bytes and remembers the attribute in force, which carries over from row
 * to row. Rows must therefore be encoded in order, and the attribute set before the cells that use
 * it.
 */
#include "tools/crunch/crunch_encoder.h"

#include <algorithm>

#include "intro/crunch_codes.h"
#include "runtime/text_screen.h"

namespace crunch {
namespace {

using intro::kBackgroundFirst;
using intro::kBlinkToggle;
using intro::kCharacterRun;
using intro::kLongestRun;
using intro::kNewRow;
using intro::kSpaceRun;

using Row = std::array<ArtCell, kArtColumns>;

// The column after the last drawn cell, coloured blanks included. A row with nothing drawn gives 0
// and adds no cells.
int RowExtent(const Row& row) {
  int extent = 0;
  for (int c = 0; c < kArtColumns; ++c) {
    if (row[static_cast<std::size_t>(c)].attr >= 0) extent = c + 1;
  }
  return extent;
}

class Encoder {
 public:
  void SetAttribute(int target) {
    if (target == attr_) return;
    // Foreground, background and blink are compared apart, and only the parts that differ cost a
    // byte. From 0x07 to 0x1E that is 0x0E and then kBackgroundFirst + 1, with no blink code.
    if ((target & 0x0F) != (attr_ & 0x0F)) Emit(static_cast<std::uint8_t>(target & 0x0F));
    if ((target & 0x70) != (attr_ & 0x70))
      Emit(static_cast<std::uint8_t>(kBackgroundFirst + ((target >> 4) & 7)));
    if ((target & 0x80) != (attr_ & 0x80)) Emit(kBlinkToggle);
    attr_ = target;
  }

  // `count` cells of `ch` in the current attribute.
  void Cells(std::uint8_t ch, int count) {
    while (count > 0) {
      const int n = std::min(count, kLongestRun);
      // A space run takes two bytes, so it pays from three blanks; a character run takes three, so
      // it pays from four. The count byte holds n - 1, and longer stretches are split at
      // kLongestRun.
      if (ch == ' ' && n >= 3) {
        Emit(kSpaceRun);
        Emit(static_cast<std::uint8_t>(n - 1));
      } else if (ch < intro::kFirstCharacter || n >= 4) {
        Emit(kCharacterRun);
        Emit(static_cast<std::uint8_t>(n - 1));
        Emit(ch);
      } else {
        bytes_.insert(bytes_.end(), static_cast<std::size_t>(n), ch);
      }
      count -= n;
    }
  }

  void NewRow() { Emit(kNewRow); }
  int Attribute() const { return attr_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void Emit(std::uint8_t b) { bytes_.push_back(b); }

  std::vector<std::uint8_t> bytes_;
  int attr_ = intro::kStartAttribute;
};

// A blank that the art leaves undrawn is written just as the clearing of the screen left
// it, so that it looks the same and a terminal has nothing to update there.
constexpr int kUndrawnAttribute = runtime::kNormalAttribute;

int TargetAttribute(const ArtCell& cell) { return cell.attr >= 0 ? cell.attr : kUndrawnAttribute; }

bool Continues(const ArtCell& cell, std::uint8_t ch, int attr) {
  return cell.ch == ch && TargetAttribute(cell) == attr;
}

void CrunchRow(Encoder& out, const Row& row) {
  const int extent = RowExtent(row);
  int c = 0;
  while (c < extent) {
    const ArtCell& first = row[static_cast<std::size_t>(c)];
    out.SetAttribute(TargetAttribute(first));
    const int attr = out.Attribute();
    int end = c + 1;
    while (end < extent && Continues(row[static_cast<std::size_t>(end)], first.ch, attr)) ++end;
    out.Cells(first.ch, end - c);
    c = end;
  }
}

}  // namespace

std::vector<std::uint8_t> CrunchPicture(const ArtPicture& picture) {
  Encoder out;
  for (int r = 0; r < kArtRows; ++r) {
    if (r > 0) out.NewRow();
    CrunchRow(out, picture[static_cast<std::size_t>(r)]);
  }
  return out.Take();
}

}  // namespace crunch
