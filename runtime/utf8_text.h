#pragma once
// Texts and file names between code page 437, which the program holds, and UTF-8, which
// most files and terminals of today use. A UTF-8 file is taken in only when every one of its
// characters has exactly one code page 437 byte, so writing it back gives the same bytes.
#include <optional>
#include <string>
#include <string_view>

namespace utf8_text {

// Decodes one UTF-8 character at the front of s: its length (0 when s ends inside it, -1
// when the bytes are not valid UTF-8, in which case one byte should be skipped).
int Decode(std::string_view s, char32_t& codePoint);

// True when bytes are valid UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF, no character cut at the end).
bool IsUtf8(std::string_view bytes);

// True when bytes are valid UTF-8, hold at least one character beyond ASCII, and every
// character is ASCII or the one glyph of a byte 0x80-0xFF (the pictures of the control
// codes and characters of no byte, or of two, do not count).
bool IsCp437Text(std::string_view bytes);
// The code page 437 bytes of a text for which IsCp437Text holds.
std::string ToCp437(std::string_view utf8);
// Each character of a UTF-8 text as the code page 437 byte whose glyph it is (controls stay
// themselves), '?' for one the code page has no byte for or a byte that is not UTF-8.
std::string ToCp437Substituted(std::string_view utf8);
// ASCII as it is, each byte 0x80-0xFF as the UTF-8 of its glyph: the inverse of ToCp437.
std::string FromCp437(std::string_view cp437);
// The code page 437 bytes whose glyphs are the characters of a UTF-8 text (controls stay
// themselves), or nothing when one of them has no byte or the text is not UTF-8: how a text
// typed in characters reads in a raw text or a raw name, where '?' would mean another one.
std::optional<std::string> Cp437Form(std::string_view utf8);
// Bytes as their characters in UTF-8: valid UTF-8 as it is, any other bytes as the glyphs
// of code page 437, the rule every text and name is read by.
std::string AsUtf8(std::string_view bytes);

// A file name or path as the screen shows it, in UTF-8, for drawing only (the name's own
// bytes stay what every file operation uses): each name between '/' that is valid UTF-8 as
// its own characters, any other as the glyphs of its code page 437 bytes (a directory made
// in one encoding may hold files named in the other). Control characters never pass: a C0
// control or DEL becomes the picture the PC showed for it, a C1 control '?', so the result
// holds no control character at all (a name cannot break or centre a message's lines).
std::string ShownName(std::string_view name);

}  // namespace utf8_text
