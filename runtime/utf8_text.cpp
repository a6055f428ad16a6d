/*
 * Converts between UTF-8 and code page 437 and judges which of the two a text is in. Decode reads
 * one character, and the loops over UTF-8 move on by the length it returns. A code point becomes a
 * byte either through cp437::FromUnicode directly or through High(), which is stricter about
 * shared glyphs. Callers differ in how they treat what fails: refuse the text, keep the byte, or
 * write a question mark.
 */
#include "runtime/utf8_text.h"

#include <array>

#include "runtime/cp437.h"

namespace utf8_text {
namespace {

// For each code point that is the glyph of exactly one byte 0x80-0xFF and of no byte below,
// that byte: the characters a UTF-8 text may hold besides ASCII.
struct THighGlyphs {
  std::array<char32_t, 128> glyph{};
  bool unique[128]{};
  THighGlyphs() {
    for (int b = 0x80; b < 0x100; ++b)
      glyph[b - 0x80] = cp437::ToUnicode(static_cast<std::uint8_t>(b));
    for (int i = 0; i < 128; ++i) {
      int owners = 0;
      // The byte itself is counted too, so 1 means that no other byte shares its glyph.
      for (int b = 0; b < 0x100; ++b)
        owners += cp437::ToUnicode(static_cast<std::uint8_t>(b)) == glyph[i];
      unique[i] = owners == 1;
    }
  }
  // The byte for cp, or -1.
  int ByteOf(char32_t cp) const {
    int b = cp437::FromUnicode(cp);
    // The range test must come first: it keeps -1 and low bytes from indexing unique.
    return b >= 0x80 && unique[b - 0x80] ? b : -1;
  }
};

const THighGlyphs& High() {
  static const THighGlyphs table;
  return table;
}

}  // namespace

// Returns the length of the first character, 0 when the text is empty or ends inside it, -1 when
// it is malformed. After 0 or -1, cp may be unset or half built.
int Decode(std::string_view s, char32_t& cp) {
  if (s.empty()) return 0;
  auto lead = static_cast<unsigned char>(s[0]);
  int length;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (i >= static_cast<int>(s.size())) return 0;
    auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return -1;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800. Surrogates are
  // refused as well.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    int length = Decode(bytes.substr(i), cp);
    // A character cut off at the end (0) fails just like a malformed one.
    if (length <= 0) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

bool IsCp437Text(std::string_view bytes) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    int length = Decode(bytes.substr(i), cp);
    if (length <= 0 || High().ByteOf(cp) < 0) return false;
    beyondAscii = true;
    i += static_cast<std::size_t>(length);
  }
  // Plain ASCII and empty texts give false, since they read the same either way.
  return beyondAscii;
}

std::string ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    int length = Decode(utf8.substr(i), cp);
    if (length <= 0) {  // not such a text after all: keep the byte rather than lose it
      out += utf8[i++];
      continue;
    }
    // ByteOf gives nothing below 0x80, so ASCII has to bypass it.
    int b = cp < 0x80 ? static_cast<int>(cp) : High().ByteOf(cp);
    out += static_cast<char>(b < 0 ? '?' : b);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string ToCp437Substituted(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    int length = Decode(utf8.substr(i), cp);
    if (length <= 0) {
      // One mark for each bad byte: a lone E2 82 at the end gives two.
      out += '?';
      ++i;
      continue;
    }
    int b = cp437::FromUnicode(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string FromCp437(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + cp437.size() / 2);
  for (char c : cp437) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out += c;
    else
      out += cp437::Utf8(b);
  }
  return out;
}

std::optional<std::string> Cp437Form(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    int length = Decode(utf8.substr(i), cp);
    int b = length > 0 ? cp437::FromUnicode(cp) : -1;
    // All or nothing: one character without a byte drops the whole result, while an empty text
    // gives an empty string.
    if (b < 0) return std::nullopt;
    out += static_cast<char>(b);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string AsUtf8(std::string_view bytes) {
  // Valid UTF-8 wins, so code page bytes that happen to form it pass unchanged.
  return IsUtf8(bytes) ? std::string(bytes) : FromCp437(bytes);
}

namespace {

// One name of a path (no '/' in it) as ShownName shows it.
void AppendShownPart(std::string_view part, std::string& out) {
  // Judged for each part alone: a name in another encoding leaves its neighbours' UTF-8 readable.
  const bool utf8 = IsUtf8(part);
  for (std::size_t i = 0; i < part.size();) {
    const auto b = static_cast<unsigned char>(part[i]);
    if (b < 0x20 || b == 0x7F || (!utf8 && b >= 0x80)) {
      out += cp437::Utf8(b);
      ++i;
      continue;
    }
    if (b < 0x80) {
      out += part[i++];
      continue;
    }
    char32_t cp;
    // Cannot fail here: bytes from 0x80 up get this far only when the whole part is valid UTF-8.
    const auto length = static_cast<std::size_t>(Decode(part.substr(i), cp));
    // U+0080 to U+009F are control characters, which a terminal might act on.
    if (cp < 0xA0)
      out += '?';
    else
      out.append(part.substr(i, length));
    i += length;
  }
}

}  // namespace

std::string ShownName(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 8);
  // The bound includes the end, so "a/" makes a last pass with an empty part; start then passes
  // the size and ends the loop.
  for (std::size_t start = 0; start <= name.size();) {
    std::size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) slash = name.size();
    AppendShownPart(name.substr(start, slash - start), out);
    if (slash < name.size()) out += '/';
    start = slash + 1;
  }
  return out;
}

}  // namespace utf8_text
