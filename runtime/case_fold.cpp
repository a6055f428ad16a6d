#include "runtime/case_fold.h"

#include <utf8proc.h>

#include "runtime/utf8_text.h"

namespace case_fold {
namespace {

// The character at pos and its length; a byte that is not UTF-8 is a character of its own.
char32_t CharAt(std::string_view text, std::size_t pos, std::size_t& length) {
  char32_t cp;
  int n = utf8_text::Decode(text.substr(pos), cp);
  if (n <= 0) {
    length = 1;
    return static_cast<unsigned char>(text[pos]);
  }
  length = static_cast<std::size_t>(n);
  return cp;
}

}  // namespace

void AppendFolded(char32_t cp, std::u32string& out) {
  // Four code points are room enough for any full case folding.
  utf8proc_int32_t folded[4];
  int last = 0;
  utf8proc_ssize_t n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), folded, 4,
                                               UTF8PROC_CASEFOLD, &last);
  if (n <= 0 || n > 4) {
    out += cp;
    return;
  }
  for (utf8proc_ssize_t i = 0; i < n; ++i) out += static_cast<char32_t>(folded[i]);
}

std::u32string Folded(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length;
    AppendFolded(CharAt(utf8, i, length), out);
    i += length;
  }
  return out;
}

std::size_t MatchLength(std::string_view text, std::size_t pos, std::u32string_view folded) {
  if (folded.empty()) return 0;
  std::u32string piece;
  std::size_t at = pos;
  std::size_t matched = 0;
  while (matched < folded.size() && at < text.size()) {
    std::size_t length;
    piece.clear();
    AppendFolded(CharAt(text, at, length), piece);
    // A character whose folding reaches past the pattern's end does not end the match.
    if (piece.size() > folded.size() - matched || folded.compare(matched, piece.size(), piece) != 0)
      return 0;
    matched += piece.size();
    at += length;
  }
  return matched == folded.size() ? at - pos : 0;
}

}  // namespace case_fold
