#pragma once
// The text of a bracketed paste as the editor takes it: code page 437 bytes with "\n" line
// ends. CR LF and a lone CR become "\n"; a character the code page has no glyph for, or a
// byte that is no valid UTF-8, becomes '?', so nothing pasted disappears silently.
#include <string>
#include <string_view>

#include "runtime/utf8_text.h"

// `utf8`: the terminal sends UTF-8; otherwise each byte is taken as Latin-1.
std::string PasteTextToCp437(std::string_view raw, bool utf8);

// One UTF-8 character at the front of s (see utf8_text::Decode).
inline int DecodeUtf8(std::string_view s, char32_t& codePoint) { return utf8_text::Decode(s, codePoint); }
