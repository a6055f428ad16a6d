#pragma once
// Expanding a crunched screen image into the cells of the text screen.
#include <cstdint>
#include <span>

namespace intro {

// Decodes `length` bytes of `source` into `destination`, whose first cell is the image's
// top-left corner; rows are 160 bytes apart, as on the text screen. The decoder starts
// in attribute 0 each call. Nothing is clipped to a row: a row that runs past column 80
// goes on in the next one. Cells that would fall past the end of `destination` are
// dropped, and a code whose argument bytes lie past `length` ends the image without
// reading them.
void DrawCrunchedImage(const std::uint8_t* source, std::span<std::uint8_t> destination,
                       std::uint16_t length);

}  // namespace intro
