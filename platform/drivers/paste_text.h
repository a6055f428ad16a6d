#pragma once
// The text of a bracketed paste as the editor takes it: code page 437 bytes with "\n" line
// ends. CR LF and a lone CR become "\n"; a character the code page has no glyph for, or a
// byte that is no valid UTF-8, becomes '?', so nothing pasted disappears silently.
#include <string>
#include <string_view>

// `utf8`: the terminal sends UTF-8; otherwise each byte is taken as Latin-1.
std::string PasteTextToCp437(std::string_view raw, bool utf8);
