#include "help/line_cutter.h"

#include <algorithm>

#include "help/help_file.h"

namespace {

bool BreaksLine(char c) { return c == kBlank || c == kLineEnd || c == kLineFeed; }

// Bytes from offset up to and including the first carriage return, or to the end.
std::size_t UpToLineEnd(std::string_view text, std::size_t offset) {
  const std::size_t cr = text.find(kLineEnd, offset);
  return cr == std::string_view::npos ? text.size() - offset : cr + 1 - offset;
}

// Length of a wrapped line that does not fit: broken at the last blank within the width
// (the blank goes with the line), or cut hard at the width when there is none.
std::size_t WrappedLength(std::string_view text, std::size_t offset, std::size_t width) {
  std::size_t c = offset + width;
  while (c > offset && !BreaksLine(text[c])) --c;
  return c == offset ? width : c + 1 - offset;
}

}  // namespace

std::string_view CutLine(std::string_view text, bool wrapped, std::size_t& offset, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
  std::size_t k = UpToLineEnd(text, offset);
  // Only text beyond the width is cut. A line one short of the width with its carriage
  // return must not be searched for a break past that return: the search would take the
  // next line's first blank or return into this line.
  const std::size_t visible = text[offset + k - 1] == kLineEnd ? k - 1 : k;
  if (wrapped && visible > w)
    k = offset + w >= text.size() ? text.size() - offset : WrappedLength(text, offset, w);
  std::string_view line = text.substr(offset, k);
  offset += k;
  if (!line.empty() && line.back() == kLineEnd) line.remove_suffix(1);
  return line;
}
