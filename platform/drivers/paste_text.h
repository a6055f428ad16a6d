#pragma once
// The text of a bracketed paste as the editor takes it: code page 437 bytes with "\n" line
// ends. CR LF and a lone CR become "\n"; a character the code page has no glyph for, or a
// byte that is no valid UTF-8, becomes '?', so nothing pasted disappears silently.
#include <string>
#include <string_view>

// `utf8`: the terminal sends UTF-8; otherwise each byte is taken as Latin-1.
std::string PasteTextToCp437(std::string_view raw, bool utf8);

// Decodes one UTF-8 character at the front of s: its length (0 when s ends inside it,
// -1 when the bytes are not valid UTF-8, in which case one byte should be skipped).
int DecodeUtf8(std::string_view s, char32_t& codePoint);
