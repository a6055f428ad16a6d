/*
 * Chooses whether copied text goes to the terminal, and wraps that text in base64 inside a control
 * sequence.
 */
#include "platform/drivers/system_clipboard.h"

bool SystemClipboardWanted(bool terminfoOffersIt, const TEnvLookup& env) {
  const std::string setting = env("DRAVLEX_OSC52");
  if (setting == "1") return true;
  if (setting == "0") return false;
  // Any other setting leaves the choice to terminfo.
  return terminfoOffersIt;
}

std::string SystemClipboardSequence(std::string_view utf8) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out = "\x1b]52;c;";
  std::size_t i = 0;
  for (; i + 2 < utf8.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(utf8[i]) << 16 | static_cast<unsigned char>(utf8[i + 1]) << 8 |
                 static_cast<unsigned char>(utf8[i + 2]);
    // Three bytes make four six-bit digits, high bits first: "Man" gives 19, 22, 5, 46, so "TWFu".
    for (int shift : {18, 12, 6, 0}) out += kDigits[(v >> shift) & 63];
  }
  // One byte left over gives two digits and "==", two give three and "=": "M" becomes "TQ==".
  if (std::size_t left = utf8.size() - i) {
    unsigned v = static_cast<unsigned char>(utf8[i]) << 16;
    if (left == 2) v |= static_cast<unsigned char>(utf8[i + 1]) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += left == 2 ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  out += '\x07';
  return out;
}
