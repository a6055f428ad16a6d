/*
 * Decodes, folds line ends and maps to the code page in one pass over the pasted bytes.
 */
#include "platform/drivers/paste_text.h"

#include "runtime/cp437.h"
#include "runtime/utf8_text.h"

std::string PasteTextToCp437(std::string_view raw, bool utf8) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    char32_t cp = static_cast<unsigned char>(raw[i]);
    int length = 1;
    if (utf8) {
      length = utf8_text::Decode(raw.substr(i), cp);
      if (length == 0) {  // the text ends inside a character
        out += '?';
        break;
      }
      if (length < 0) {
        out += '?';
        // Skipping just one byte lets decoding resume at the next, which may start a valid
        // character.
        ++i;
        continue;
      }
    }
    i += static_cast<std::size_t>(length);
    if (cp == '\r') {
      // The pair makes one line end: "a\r\nb" gives "a\nb".
      if (i < raw.size() && raw[i] == '\n') ++i;
      out += '\n';
      continue;
    }
    int b = cp437::FromUnicode(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}
