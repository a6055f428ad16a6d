#pragma once
// The text of a bracketed paste as views take it: UTF-8 with "\n" line ends. CR LF and a
// lone CR become "\n"; a byte that is no valid UTF-8 (or a character cut off at the end)
// becomes '?', so nothing pasted disappears silently. A view holding code page 437 takes
// each character as its byte, '?' where it has none.
#include <string>
#include <string_view>

// `utf8`: the terminal sends UTF-8; otherwise each byte is taken as Latin-1.
std::string PasteText(std::string_view raw, bool utf8);
