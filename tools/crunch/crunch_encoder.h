#pragma once
// Turns a picture into the crunched screen-image format (intro/crunch_codes.h).
#include <cstdint>
#include <vector>

#include "tools/crunch/art_file.h"

namespace crunch {

// Row after row, with one new-row code between rows (23 for 24 rows), each row up to its
// last drawn cell; undrawn blanks before it are written as the cleared screen has them
// (a blank in 0x07). Blanks and repeated characters become runs where that is shorter;
// colour codes are given only where the attribute changes; characters below 32 go out
// as runs of one, so that they are not taken as codes.
std::vector<std::uint8_t> CrunchPicture(const ArtPicture& picture);

}  // namespace crunch
