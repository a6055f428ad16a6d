/*
 * Finds a pattern in a text held as one piece, either byte by byte through lookup tables or, for
 * UTF-8, by code points and clusters. Both searches step through candidate positions and drop
 * those that fail the match or the whole-word test; the UTF-8 one also drops those that cut a
 * character. The byte tables are built once, on first use, and also serve word tests outside the
 * search. The start and end of the given text count as word edges, so a caller passing part of a
 * text must check the character before it.
 */
#include "platform/editors/text_search.h"

#include <algorithm>
#include <array>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_clusters.h"
#include "runtime/case_fold.h"
#include "runtime/utf8_text.h"
#include "runtime/word_chars.h"

namespace {

struct TCharTables {
  std::array<std::uint8_t, 256> fold{};
  std::array<bool, 256> word{};
};

// Lower/upper pairs of code page 437 outside ASCII.
constexpr std::uint8_t kAccentPairs[][2] = {{0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
                                            {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}};

TCharTables MakeTables() {
  TCharTables t;
  // Each byte first folds to itself; the lines after this overwrite only the lower-case letters,
  // so 'a' (97) becomes 'A' (65) and 'A' stays.
  for (int c = 0; c < 256; ++c) t.fold[c] = static_cast<std::uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) t.fold[c] = static_cast<std::uint8_t>(c - 'a' + 'A');
  for (const auto& pair : kAccentPairs) t.fold[pair[0]] = pair[1];
  for (int c = '0'; c <= '9'; ++c) t.word[c] = true;
  // Lower-case ASCII letters lie 32 above their capitals: 65 + 32 = 97.
  for (int c = 'A'; c <= 'Z'; ++c) t.word[c] = t.word[c + 32] = true;
  t.word['_'] = true;
  // The accented letters of the set, 0x80 to 0xA5, and the sharp s.
  for (int c = 0x80; c <= 0xA5; ++c) t.word[c] = true;
  t.word[0xE1] = true;
  return t;
}

const TCharTables& Tables() {
  static const TCharTables tables = MakeTables();
  return tables;
}

// The folding loop reads pattern.size() bytes from at without a check, so the caller must make
// sure they exist. Find does this with its last offset.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view pattern,
               bool caseSensitive) {
  if (caseSensitive) return text.compare(at, pattern.size(), pattern) == 0;
  const auto& fold = Tables().fold;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (fold[static_cast<std::uint8_t>(text[at + i])] !=
        fold[static_cast<std::uint8_t>(pattern[i])])
      return false;
  return true;
}

// Only the two neighbours of the match are tested, so a pattern may itself hold blanks or
// punctuation.
bool IsWholeWord(std::string_view text, std::size_t at, std::size_t length) {
  auto word = [&](std::size_t i) {
    return TTextSearch::IsWordChar(static_cast<std::uint8_t>(text[i]));
  };
  if (at > 0 && word(at - 1)) return false;
  return at + length >= text.size() || !word(at + length);
}

// The next offset >= from where the pattern's first byte (in either case) occurs.
std::size_t NextCandidate(std::string_view text, std::size_t from, std::uint8_t first,
                          bool caseSensitive) {
  if (caseSensitive) return text.find(static_cast<char>(first), from);
  const auto& fold = Tables().fold;
  std::uint8_t target = fold[first];
  for (std::size_t i = from; i < text.size(); ++i)
    if (fold[static_cast<std::uint8_t>(text[i])] == target) return i;
  return std::string_view::npos;
}

// Whether the UTF-8 character that starts at (ends before) at is a word character.
bool Utf8WordAt(std::string_view text, std::size_t at) {
  char32_t cp;
  return at < text.size() && utf8_text::Decode(text.substr(at), cp) > 0 &&
         word_chars::IsWordChar(cp);
}

bool Utf8WordBefore(std::string_view text, std::size_t at) {
  if (at == 0) return false;
  std::size_t start = at - 1;
  // Steps back over continuation bytes (10xxxxxx) to the character's first byte, at most four
  // bytes before at. For a three-byte character ending at 3 it goes from 2 to 0.
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
    --start;
  return Utf8WordAt(text, start);
}

// Whether a character starts at at, judged within its line and a few hundred bytes around
// it, so that a long line costs no more per match than a short one.
bool OnClusterBoundary(std::string_view text, std::size_t at) {
  constexpr std::size_t kContext = 300;
  if (at == 0 || at >= text.size() || text[at] == '\n' || text[at] == '\r') return true;
  // For at = 1000 in a long text the window is [700, 1300). If an LF stands at 950 the window then
  // starts at 951, lo follows it, and at - lo is 49.
  std::size_t lo = at > kContext ? at - kContext : 0;
  std::string_view around = text.substr(lo, std::min(text.size(), at + kContext) - lo);
  if (std::size_t lf = around.rfind('\n', at - lo - 1); lf != std::string_view::npos) {
    around.remove_prefix(lf + 1);
    lo += lf + 1;
  }
  around = around.substr(0, around.find('\n', at - lo));
  return text_clusters::IsBoundary(around, at - lo);
}

}  // namespace

std::size_t TTextSearch::FindUtf8(std::string_view text, std::size_t from, std::string_view pattern,
                                  std::uint16_t options, std::size_t& length) {
  if (pattern.empty()) return npos;
  bool caseSensitive = (options & efCaseSensitive) != 0;
  bool wholeWords = (options & efWholeWordsOnly) != 0;
  // Folded once here rather than at every position tried.
  const std::u32string folded = caseSensitive ? std::u32string() : case_fold::Folded(pattern);
  for (std::size_t at = from; at < text.size(); ++at) {
    if (caseSensitive) {
      // Jumps straight to the next exact occurrence. If a later test refuses it, the loop goes on
      // one byte further.
      at = text.find(pattern, at);
      if (at == std::string_view::npos) return npos;
      length = pattern.size();
    } else {
      // A match cannot begin at a continuation byte, in the middle of a character.
      if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
      // length is written even for candidates that are refused later, so it means something only
      // when an offset is returned.
      length = case_fold::MatchLength(text, at, folded);
      if (length == 0) continue;
    }
    // Both ends must stand between clusters: a plain "e" is not found in an "e" that carries a
    // combining accent.
    if (!OnClusterBoundary(text, at) || !OnClusterBoundary(text, at + length)) continue;
    if (wholeWords && (Utf8WordBefore(text, at) || Utf8WordAt(text, at + length))) continue;
    return at;
  }
  return npos;
}

bool TTextSearch::IsWordChar(std::uint8_t c) { return Tables().word[c]; }

std::uint8_t TTextSearch::FoldCase(std::uint8_t c) { return Tables().fold[c]; }

std::size_t TTextSearch::Find(std::string_view text, std::size_t from, std::string_view pattern,
                              std::uint16_t options) {
  // Also keeps the subtraction for last from wrapping and makes pattern[0] readable.
  if (pattern.empty() || pattern.size() > text.size()) return npos;
  bool caseSensitive = (options & efCaseSensitive) != 0;
  bool wholeWords = (options & efWholeWordsOnly) != 0;
  std::size_t last = text.size() - pattern.size();
  auto first = static_cast<std::uint8_t>(pattern[0]);
  for (std::size_t at = from; at <= last; ++at) {
    at = NextCandidate(text, at, first, caseSensitive);
    // A first byte found beyond last leaves too little text for the pattern. For "foo" as a whole
    // word in "food foo" last is 5: the match at 0 is refused for the "d" after it, and the one at
    // 5 just fits.
    if (at == std::string_view::npos || at > last) return npos;
    if (MatchesAt(text, at, pattern, caseSensitive) &&
        (!wholeWords || IsWholeWord(text, at, pattern.size())))
      return at;
  }
  return npos;
}
