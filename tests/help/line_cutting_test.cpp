// Cutting paragraphs into display lines, through CutLine and through a one-paragraph page.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "help/line_cutter.h"
#include "tests/help/help_test_support.h"
#include "tests/support/test_names.h"

namespace {

struct CutCase {
  const char* name;
  std::string text;
  bool wrapped;
  int width;
  std::vector<std::string> lines;
};

const CutCase kCutCases[] = {
    // The blank that follows the full width is consumed with the first line.
    {"blank after the width", "alpha beta gamma", true, 10, {"alpha beta ", "gamma"}},
    {"hard cut then exact rest", "abcdefgh", true, 4, {"abcd", "efgh"}},
    {"hard cut then blank", "abcdefg hij", true, 4, {"abcd", "efg ", "hij"}},
    {"kept lines and an empty one", "abc\r\rdef", false, 46, {"abc", "", "def"}},
    {"kept, closing return", "abc\r\rdef\r", false, 46, {"abc", "", "def"}},
    {"kept lines ignore the width", "a long line\rx", false, 3, {"a long line", "x"}},
    {"return at the width", "abcd\refgh", true, 4, {"abcd", "efgh"}},
    {"return ends a wrapped line early", "ab\rcd ef gh", true, 6, {"ab", "cd ef ", "gh"}},
    // A line feed breaks like a blank but stays in the text.
    {"line feed as a blank", "one\ntwo three", true, 5, {"one\n", "two ", "three"}},
    {"fits whole", "short text", true, 46, {"short text"}},
    // One short of the width with its return: the empty line and the indent behind it stay.
    {"one short before an empty line", "abc\r\rdef", true, 4, {"abc", "", "def"}},
    {"one short before an indent", "abc\r de", true, 4, {"abc", " de"}},
    {"width 0 still progresses", "abc", true, 0, {"a", "b", "c"}},
    {"empty paragraph", "", true, 10, {}},
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutLineTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutLineTest, CutsIntoTheExpectedLines) {
  const CutCase& c = GetParam();
  std::vector<std::string> cut;
  for (std::size_t offset = 0; offset < c.text.size();) {
    const std::size_t before = offset;
    cut.emplace_back(CutLine(c.text, c.wrapped, offset, c.width));
    ASSERT_GT(offset, before) << "no progress";
  }
  EXPECT_EQ(cut, c.lines);
}

TEST_P(CutLineTest, PageShowsTheSameLines) {
  const CutCase& c = GetParam();
  auto page = MakePage({{c.wrapped, c.text}});
  page->SetWrapWidth(c.width);
  EXPECT_EQ(page->GetLineCount(), static_cast<int>(c.lines.size()));
  EXPECT_EQ(AllLines(*page), c.lines);
  EXPECT_EQ(page->FetchLine(static_cast<int>(c.lines.size()) + 1), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CutLineTest, ::testing::ValuesIn(kCutCases), NamedByField());

TEST(CutLineTest, OverlongKeptLineIsShownCutTo255) {
  auto page = MakePage({{false, std::string(300, 'x') + "\rnext"}});
  EXPECT_EQ(page->GetLineCount(), 2);
  EXPECT_EQ(page->FetchLine(1), std::string(255, 'x'));
  EXPECT_EQ(page->FetchLine(2), "next");
}

}  // namespace
