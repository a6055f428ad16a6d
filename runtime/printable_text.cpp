/*
 * Copies text while turning terminal control characters and broken UTF-8 into visible escapes.
 * PrintableText eats the text from the front: a byte below 0x80 is judged alone, anything else
 * goes through utf8_text::Decode. Each round removes what it has handled, so the loop ends when
 * the view is empty.
 */
#include "runtime/printable_text.h"

#include "runtime/utf8_text.h"

namespace runtime {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendByteEscape(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

void AppendControl(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case 0x1B: out += "\\e"; return;
    default: AppendByteEscape(out, byte);
  }
}

}  // namespace

std::string PrintableText(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
      if (lead == '\n' && keepLineBreaks)
        out += '\n';
      else if (lead < 0x20 || lead == 0x7F)
        AppendControl(out, lead);
      else
        out += static_cast<char>(lead);
      text.remove_prefix(1);
      continue;
    }
    char32_t codePoint = 0;
    const int length = utf8_text::Decode(text, codePoint);
    // Only the lead byte is dropped, so decoding starts afresh at the next one and a valid
    // character after a broken one survives.
    if (length <= 0) {
      AppendByteEscape(out, lead);
      text.remove_prefix(1);
    } else if (codePoint >= 0x80 && codePoint < 0xA0) {
      out += "\\u00";
      // The range keeps codePoint >> 4 at 8 or 9, a valid index into kHex.
      out += kHex[codePoint >> 4];
      out += kHex[codePoint & 0xF];
      text.remove_prefix(static_cast<std::size_t>(length));
    } else {
      out.append(text.substr(0, static_cast<std::size_t>(length)));
      text.remove_prefix(static_cast<std::size_t>(length));
    }
  }
  return out;
}

}  // namespace runtime
