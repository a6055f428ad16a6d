#include "runtime/grapheme.h"

#include <utf8proc.h>

#include <algorithm>

#include "runtime/cp437.h"

namespace grapheme {
namespace {

const utf8proc_uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// One character at pos: its length, or 0 when the byte there is not valid UTF-8.
std::size_t Decode(std::string_view text, std::size_t pos, utf8proc_int32_t& cp) {
  auto n =
      utf8proc_iterate(Bytes(text) + pos, static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// Between these two bytes a cluster always ends: after a line feed, and between two ASCII
// characters other than CR LF (none of them joins a neighbour).
bool CertainBoundary(char before, char after) {
  if (before == '\n') return true;
  return IsAscii(before) && IsAscii(after) && !(before == '\r' && after == '\n');
}

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kDottedCircle = 0x25CC;

// Parts of a cluster some terminals draw wider than others: dropped from what is shown.
bool IsPresentationOnly(char32_t cp) {
  return cp == 0xFE0E || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

// The columns a terminal moves for a character after the first of a cluster: a spacing mark
// takes its own column, Hangul vowel and final jamo join the initial's two.
int FollowerWidth(char32_t cp) {
  if ((cp >= 0x1160 && cp <= 0x11FF) || (cp >= 0xD7B0 && cp <= 0xD7FF)) return 0;
  if (utf8proc_category(static_cast<utf8proc_int32_t>(cp)) == UTF8PROC_CATEGORY_MC) return 1;
  return utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp));
}

bool IsMark(utf8proc_category_t c) {
  return c == UTF8PROC_CATEGORY_MN || c == UTF8PROC_CATEGORY_ME || c == UTF8PROC_CATEGORY_MC;
}

// A first character no terminal can be trusted to draw in one column, or at all.
bool ShowsAsReplacement(char32_t cp, utf8proc_category_t c) {
  switch (c) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp)) == 0 && !IsMark(c);
  }
}

void Append(std::string* out, char32_t cp) {
  if (out) cp437::AppendUtf8(*out, cp);
}

// Walks the cluster as Shown describes; out, when given, receives what is sent.
int Walk(std::string_view cluster, std::string* out) {
  if (cluster.empty()) {
    if (out) out->assign(1, ' ');
    return 1;
  }
  utf8proc_int32_t first = 0;
  std::size_t pos = Decode(cluster, 0, first);
  if (pos == 0) {
    Append(out, kReplacement);
    return 1;
  }
  if (first < 0x20 || first == 0x7F) {
    if (out) *out = cp437::Utf8(static_cast<std::uint8_t>(first));
    return 1;
  }
  utf8proc_category_t category = utf8proc_category(first);
  if (ShowsAsReplacement(static_cast<char32_t>(first), category)) {
    Append(out, kReplacement);
    return 1;
  }
  int width = 0;
  if (IsMark(category)) {
    Append(out, kDottedCircle);
    width = 1;
    pos = 0;  // the mark itself follows the circle
  } else {
    Append(out, static_cast<char32_t>(first));
    width = utf8proc_charwidth(first);
  }
  while (pos < cluster.size()) {
    utf8proc_int32_t cp = 0;
    std::size_t n = Decode(cluster, pos, cp);
    if (n == 0 || cp == 0x200D) break;  // a joined sequence shows its first part
    pos += n;
    if (IsPresentationOnly(static_cast<char32_t>(cp))) continue;
    int w = FollowerWidth(static_cast<char32_t>(cp));
    if (width + w > 2) break;
    width += w;
    Append(out, static_cast<char32_t>(cp));
  }
  return std::clamp(width, 1, 2);
}

}  // namespace

std::size_t ClusterEnd(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  // Most text is ASCII: a character followed by another one (or by nothing) is a cluster of
  // its own, known without asking the break rules.
  if (pos + 1 == text.size() ? IsAscii(text[pos]) : CertainBoundary(text[pos], text[pos + 1]))
    return pos + 1;
  utf8proc_int32_t prev = 0;
  std::size_t end = pos + Decode(text, pos, prev);
  if (end == pos) return pos + 1;
  utf8proc_int32_t state = 0;
  while (end < text.size() && end - pos < kMaxClusterBytes) {
    utf8proc_int32_t cp = 0;
    std::size_t n = Decode(text, end, cp);
    if (n == 0 || utf8proc_grapheme_break_stateful(prev, cp, &state)) break;
    prev = cp;
    end += n;
  }
  return end;
}

std::size_t ClusterStart(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  std::size_t lo = pos > 2 * kMaxClusterBytes ? pos - 2 * kMaxClusterBytes : 0;
  // The nearest certain boundary, even where the text's start is one within reach: walking
  // the clusters from there would make every call on a line cost the whole line before it.
  std::size_t from = lo;
  bool certain = false;
  for (std::size_t p = pos; p > lo && !certain; --p)
    if (CertainBoundary(text[p - 1], text[p])) {
      from = p;
      certain = true;
    }
  certain = certain || lo == 0;
  // Without a certain boundary, a character start: a continuation byte never begins one.
  for (int i = 0; !certain && i < 3 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80; ++i)
    ++from;
  for (;;) {
    std::size_t end = ClusterEnd(text, from);
    if (end > pos) return from;
    from = end;
  }
}

TShown Shown(std::string_view cluster) {
  TShown shown;
  shown.width = Walk(cluster, &shown.utf8);
  return shown;
}

// One ASCII byte, printable or a control shown as its picture, takes one column.
int ClusterWidth(std::string_view cluster) {
  if (cluster.size() == 1 && IsAscii(cluster[0])) return 1;
  return Walk(cluster, nullptr);
}

int TextWidth(std::string_view text) {
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = ClusterEnd(text, pos);
    width += ClusterWidth(text.substr(pos, end - pos));
    pos = end;
  }
  return width;
}

}  // namespace grapheme
