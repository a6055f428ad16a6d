#include "platform/drivers/paste_text.h"

#include "runtime/cp437.h"

int DecodeUtf8(std::string_view s, char32_t& cp) {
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
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return length;
}

std::string PasteTextToCp437(std::string_view raw, bool utf8) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    char32_t cp = static_cast<unsigned char>(raw[i]);
    int length = 1;
    if (utf8) {
      length = DecodeUtf8(raw.substr(i), cp);
      if (length == 0) {  // the text ends inside a character
        out += '?';
        break;
      }
      if (length < 0) {
        out += '?';
        ++i;
        continue;
      }
    }
    i += static_cast<std::size_t>(length);
    if (cp == '\r') {
      if (i < raw.size() && raw[i] == '\n') ++i;
      out += '\n';
      continue;
    }
    int b = cp437::FromUnicode(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
