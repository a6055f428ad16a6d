// Search options on small texts.
#include <gtest/gtest.h>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_search.h"

namespace {

constexpr std::size_t npos = TTextSearch::npos;

// Offsets are bytes counted from the start of the text, even when the search starts later: from 5,
// "cat" in "The cat scattered" is found at 9, inside "scattered". With efWholeWordsOnly that hit
// is rejected because letters touch it, so the result is npos. An underscore also counts as part
// of a word, which is why "cat_x cat" gives 6 and not 0.
TEST(TextSearch, OptionsTable) {
  struct Case {
    const char* text;
    const char* pattern;
    std::uint16_t options;
    std::size_t from;
    std::size_t expected;
  } cases[] = {
      {"The cat scattered", "cat", 0, 0, 4},
      {"The CAT scattered", "cat", 0, 0, 4},
      {"The CAT scattered", "cat", efCaseSensitive, 0, 9},
      {"The cat scattered", "cat", 0, 5, 9},
      {"The cat scattered", "cat", efWholeWordsOnly, 5, npos},
      {"scatter cat", "cat", efWholeWordsOnly, 0, 8},
      {"cat_x cat", "cat", efWholeWordsOnly, 0, 6},
      {"cat", "cat", efWholeWordsOnly, 0, 0},
      {"(cat)", "cat", efWholeWordsOnly | efCaseSensitive, 0, 1},
      {"x\x82t\xE9", "\x90T", 0, 0, 1},  // é/É fold in the code page
      {"x\x82t", "\x90T", efCaseSensitive, 0, npos},
      {"abc", "", 0, 0, npos},
      {"ab", "abc", 0, 0, npos},
      {"aaaa", "aa", 0, 1, 1},
      {"line\r\nnext", "next", efWholeWordsOnly, 0, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TTextSearch::Find(c.text, c.from, c.pattern, c.options), c.expected)
        << c.text << " / " << c.pattern << " / " << c.options;
}

// The lengths are passed explicitly because a plain literal would end at its first zero byte.
// "Y\0" is found at 2, so case still folds next to a zero.
TEST(TextSearch, BinaryBytesMatchLikeAnyOther) {
  std::string text("x\0y\0z", 5);
  EXPECT_EQ(TTextSearch::Find(text, 0, std::string("\0z", 2), 0), 3u);
  EXPECT_EQ(TTextSearch::Find(text, 0, std::string("Y\0", 2), 0), 2u);
}

}  // namespace

namespace {

// A UTF-8 text: matches cover whole characters, case folds in every script (a folded match
// may differ in length from the pattern), and words are those of every script.
TEST(TextSearch, Utf8Table) {
  struct Case {
    const char* name;
    const char* text;
    const char* pattern;
    std::uint16_t options;
    // A byte offset, not a character count: the second CJK character of a text starts at 3.
    std::size_t expected;
    // Bytes matched in the text, which a caller needs to select the hit; "e" with its combining
    // accent makes "cafe" 6 bytes long.
    std::size_t length;
  } cases[] = {
      {"latin accents", "x CAF\xC3\x89", "caf\xC3\xA9", 0, 2, 5},
      {"case sensitive", "x CAF\xC3\x89 caf\xC3\xA9", "caf\xC3\xA9", efCaseSensitive, 8, 5},
      {"greek", "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91", "\xCF\x83\xCE\xBF\xCF\x86", 0, 0, 6},
      {"cyrillic", "\xD0\x9C\xD0\x98\xD0\xA0", "\xD0\xBC\xD0\xB8\xD1\x80", 0, 0, 6},
      {"sharp s folds to ss", "STRASSE",
       "stra\xC3\x9F"
       "e",
       0, 0, 7},
      {"ss finds sharp s",
       "die Stra\xC3\x9F"
       "e",
       "strasse", 0, 4, 7},
      {"not half a combined character", "cafe\xCC\x81 cafe", "cafe", 0, 7, 4},
      {"combined character whole", "cafe\xCC\x81", "cafe\xCC\x81", 0, 0, 6},
      {"cjk", "\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2", "\xE5\xAD\x97", 0, 3, 3},
      {"whole word in greek", "\xCE\xB1\xCE\xB2 \xCE\xB2", "\xCE\xB2", efWholeWordsOnly, 5, 2},
      {"whole word before cjk", "ab\xE6\xBC\xA2 ab", "ab", efWholeWordsOnly, 6, 2},
      {"empty pattern", "abc", "", 0, npos, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t length = 0;
    EXPECT_EQ(TTextSearch::FindUtf8(c.text, 0, c.pattern, c.options, length), c.expected);
    // Without a match the length goes unchecked, so the 0 in the empty pattern row is never
    // compared.
    if (c.expected != npos) {
      EXPECT_EQ(length, c.length);
    }
  }
}

}  // namespace
