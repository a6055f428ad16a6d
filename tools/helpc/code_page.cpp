/*
 * Converts a line one character at a time: DecodeOne takes a strict UTF-8 sequence, then the code
 * page table gives its byte. Each character yields one byte, so the length of out is also the
 * current column, which the tab step depends on. Conversion stops at the first problem and leaves
 * the part converted so far in out.
 */
#include "tools/helpc/code_page.h"

#include <cstdint>
#include <cstdio>

#include "runtime/cp437.h"

namespace helpc {
namespace {

// Lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t kBadSequence = 0xFFFFFFFF;
constexpr int kTabStop = 8;

// Length of the sequence that lead starts, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms, so they are not accepted as leads.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the character at pos and advances pos; kBadSequence for malformed input
// (truncated, overlong, surrogate or beyond U+10FFFF).
char32_t DecodeOne(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  const int len = SequenceLength(lead);
  if (len == 0 || pos + len > s.size()) return kBadSequence;
  // Indexed by length, it strips the length bits from the lead. For C3 A9, 0xC3 & 0x1F is 3, and
  // (3 << 6) | 0x29 gives U+00E9.
  static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = lead & kLeadMask[len];
  for (int i = 1; i < len; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80) return kBadSequence;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The smallest value that needs each length. E0 80 80 decodes to 0, below 0x800, and is refused.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBadSequence;
  pos += len;
  return cp;
}

std::string Describe(char32_t cp) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

}  // namespace

bool ToCodePage437(std::string_view utf8, bool keepColumns, std::string& out, std::string& error) {
  out.clear();
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = DecodeOne(utf8, pos);
    if (cp == kBadSequence) {
      error = "bytes that are not UTF-8";
      return false;
    }
    if (cp == U'\t') {
      // With 3 bytes out a tab fills up to 8; with 8 out it goes on to 16.
      const std::size_t to = keepColumns ? (out.size() / kTabStop + 1) * kTabStop : out.size() + 1;
      out.resize(to, ' ');
      continue;
    }
    const int byte = cp437::FromUnicode(cp);
    if (byte < 0) {
      error = "character " + Describe(cp) + " has no code page 437 form";
      return false;
    }
    out.push_back(static_cast<char>(byte));
  }
  return true;
}

}  // namespace helpc
