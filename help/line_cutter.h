#pragma once
// Cutting a paragraph's text into display lines: the one rule behind FetchLine,
// GetLineCount and GetLink.
#include <cstddef>
#include <string_view>

// The next display line of text starting at offset (0 <= offset < text.size()); offset is
// advanced past the line, its closing carriage return and, where a wrapped line was broken
// at a blank, that blank. A wrapped line longer than width is broken at the last blank,
// carriage return or line feed within width + 1 bytes, or cut hard at width. The result
// excludes a closing carriage return. A width below 1 counts as 1, so a wrapped paragraph
// always makes progress.
std::string_view CutLine(std::string_view text, bool wrapped, std::size_t& offset, int width);
