#pragma once
// UTF-8 texts cut to a number of screen columns, by whole clusters as grapheme.h counts them:
// a cut never splits a character or its marks, and a wide character that would reach past
// the columns is left out whole.
#include <cstddef>
#include <string_view>

namespace grapheme {

// The bytes of the longest front of text that takes at most columns.
std::size_t FrontWithin(std::string_view text, int columns);

// Where the longest end of text that takes at most columns starts (text.size() when not
// even its last cluster fits).
std::size_t BackWithin(std::string_view text, int columns);

}  // namespace grapheme
