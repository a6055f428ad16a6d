// Search options on small texts.
#include <gtest/gtest.h>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_search.h"

namespace {

constexpr std::size_t npos = TTextSearch::npos;

// Results count from the start of the text, not from the search start: in "The cat scattered" a
// search from 5 passes the word at 4 and gives 9, inside "scattered". With whole words that hit is
// refused and npos comes back. An underscore counts as part of a word, so "cat_x cat" gives 6.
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
      {"x\x82t\xE9", "\x90T", 0, 0, 1},            // é/É fold in the code page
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

TEST(TextSearch, BinaryBytesMatchLikeAnyOther) {
  // The explicit length 5 keeps the zero bytes; without it the string would end after x. The
  // second search finds y at 2 because options 0 ignores case.
  std::string text("x\0y\0z", 5);
  EXPECT_EQ(TTextSearch::Find(text, 0, std::string("\0z", 2), 0), 3u);
  EXPECT_EQ(TTextSearch::Find(text, 0, std::string("Y\0", 2), 0), 2u);
}

}  // namespace
