#pragma once
// The text of an input line as its characters: a valid UTF-8 string walked by extended
// grapheme clusters (runtime/grapheme.h), measured in the columns the terminal gives them.
// Every position here is a byte offset into the text; the ones given back always fall on a
// cluster boundary.
#include <cstddef>
#include <string>
#include <string_view>

namespace input_text {

// The bytes one character can take when it is a single code point: a line of n characters
// always has room for n of those in its data record.
constexpr int maxCharBytes = 4;

// The start of the cluster after the one at pos, or text.size() at the end.
std::size_t Next(std::string_view text, std::size_t pos);
// The start of the cluster before pos, or 0 at the start.
std::size_t Prev(std::string_view text, std::size_t pos);
// pos when it is a cluster boundary, else the end of the cluster that holds it.
std::size_t Snap(std::string_view text, std::size_t pos);

// The clusters of text.
int Count(std::string_view text);
// The columns of [from, to), both boundaries.
int Columns(std::string_view text, std::size_t from, std::size_t to);
// The start of the cluster that covers column col counted from `from` (either half of a
// wide one), or text.size() when the text ends before it.
std::size_t AtColumn(std::string_view text, std::size_t from, int col);

// text as an input line holds it: valid UTF-8 kept as it is, any other bytes taken as code
// page 437 (the form older versions kept), then cut at a cluster boundary to at most
// maxChars clusters and maxBytes bytes.
std::string Fitted(std::string_view text, int maxChars, std::size_t maxBytes);

// A typed or pasted text without its control characters: a tab becomes a blank, every other
// control (C0, DEL, C1) is dropped, and bytes that are not UTF-8 go.
std::string Printable(std::string_view utf8);

// A character the line measures words by: anything but a blank or a tab.
bool IsWordCluster(std::string_view text, std::size_t pos);

}  // namespace input_text
