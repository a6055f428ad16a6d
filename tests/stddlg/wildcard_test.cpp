#include <gtest/gtest.h>

#include "platform/stddlg/wildcard.h"

namespace {

TEST(WildcardMatch, StarQuestionAndLiterals) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"PUBLIC", "PUBLIC", true},
      {"PUBLIC", "public", false},      // names are case-sensitive
      {"PUBLIC", "PUBLIC.TXT", false},  // no implied extension
      {"*", "anything.at.all", true},
      {"*", ".hidden", true},  // dot-files are not special
      {"*", "", true},
      {"*.txt", "notes.txt", true},
      {"*.txt", "notes.TXT", false},
      {"*.txt", "notes.txt.bak", false},
      {"*.txt", ".txt", true},
      {"?", "a", true},
      {"?", "", false},
      {"?", "ab", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"*a*b*c*", "xxaxxbxxcxx", true},
      {"*a*b*c*", "xxaxxcxxbxx", false},
      {"a*b", "a*xb", true},  // a '*' in the name is an ordinary character
      {"**x", "abx", true},
      {"*?", "", false},
      {"*ab", "aab", true},  // the star must give back what it took
      {"[ab]", "a", false},  // brackets are literal
      {"[ab]", "[ab]", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stddlg::WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

TEST(WildcardMatch, ManyStarsStayCheap) {
  // A pattern of stars that never matches must not explode into back-tracking.
  const std::string pattern = std::string(40, '*') + "b";
  const std::string name(4000, 'a');
  EXPECT_FALSE(stddlg::WildcardMatch(pattern, name));
  EXPECT_TRUE(stddlg::WildcardMatch(pattern, name + "b"));
}

TEST(HasWildcards, StarOrQuestionMark) {
  EXPECT_TRUE(stddlg::HasWildcards("*.c"));
  EXPECT_TRUE(stddlg::HasWildcards("dir/a?"));
  EXPECT_FALSE(stddlg::HasWildcards("dir/plain.name"));
  EXPECT_FALSE(stddlg::HasWildcards(""));
}

}  // namespace
