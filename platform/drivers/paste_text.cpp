/*
 * Makes one pass, a character per step; UTF-8 is decoded only for its length and to spot a CR,
 * then copied unchanged.
 */
#include "platform/drivers/paste_text.h"

#include "runtime/cp437.h"
#include "runtime/utf8_text.h"

std::string PasteText(std::string_view raw, bool utf8) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    char32_t cp = static_cast<unsigned char>(raw[i]);
    int length = 1;
    if (utf8) {
      length = utf8_text::Decode(raw.substr(i), cp);
      if (length == 0) {  // the text ends inside a character
        // One '?' stands for all the bytes left.
        out += '?';
        break;
      }
      if (length < 0) {
        out += '?';
        // Skips a single byte, so a valid character right after it still decodes.
        ++i;
        continue;
      }
    }
    std::string_view character = raw.substr(i, static_cast<std::size_t>(length));
    i += character.size();
    if (cp == '\r') {
      // The index is already past the CR: CR LF gives one line end, CR CR LF two.
      if (i < raw.size() && raw[i] == '\n') ++i;
      out += '\n';
      continue;
    }
    // A Latin-1 byte is its own code point.
    if (utf8)
      out += character;
    else
      cp437::AppendUtf8(out, cp);
  }
  return out;
}
