#pragma once
// The IBM PC character set (code page 437) and its Unicode glyphs. Files, file names and
// help texts are bytes in this set; only the terminal boundary turns them into glyphs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp437 {

namespace detail {
extern const char32_t kGlyphs[256];
}

// The glyph the PC showed for byte b; the 32 control codes and 0x7F have glyphs too,
// byte 0 shows as a blank. Inline: every cell a view draws from a byte comes through here.
inline char32_t ToUnicode(std::uint8_t b) { return detail::kGlyphs[b]; }

// The UTF-8 encoding of a code point: into `out`, giving its length (1 to 4); appended to
// a string; as a string.
int EncodeUtf8(char32_t cp, char (&out)[4]);
inline void AppendUtf8(std::string& s, char32_t cp) {
  char bytes[4];
  s.append(bytes, static_cast<std::size_t>(EncodeUtf8(cp, bytes)));
}
std::string EncodeUtf8(char32_t cp);

// The UTF-8 encoding of ToUnicode(b): 1 to 3 bytes, never a control character.
std::string_view Utf8(std::uint8_t b);

// The ASCII look-alike of a byte: the last resort on a terminal without UTF-8 or line
// drawing. Never a control character.
char AsciiLookAlike(std::uint8_t b);

// The byte as the terminal shows it: its glyph in UTF-8, or its ASCII look-alike where the
// terminal's character set is not UTF-8 (a glyph's bytes would show as several others).
std::string_view Shown(std::uint8_t b, bool utf8);

// The byte whose glyph is cp, or -1 when the set has no such glyph. The C0 controls
// U+0000..U+001F map to themselves so that tabs and line ends of pasted text survive.
int FromUnicode(char32_t cp);

}  // namespace cp437
