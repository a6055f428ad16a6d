// Topic pages: the built-in topic, the line cache, cross-reference places, and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/help_volume.h"
#include "tests/help/help_test_support.h"

namespace {

TEST(TopicPageTest, BuiltInTopicShowsTheMessageOnItsSecondLine) {
  auto page = THelpVolume::FallbackTopic();
  page->SetWrapWidth(46);
  EXPECT_EQ(page->GetLineCount(), 2);
  EXPECT_EQ(page->FetchLine(1), "");
  EXPECT_EQ(page->FetchLine(2), " No help available in this context.");
  EXPECT_EQ(page->FetchLine(3), "");
  EXPECT_EQ(page->GetLinkCount(), 0);
}

TEST(TopicPageTest, PageWithoutParagraphsHasNoLines) {
  TTopicPage page;
  page.SetWrapWidth(20);
  EXPECT_EQ(page.GetLineCount(), 0);
  EXPECT_EQ(page.FetchLine(0), "");
  EXPECT_EQ(page.FetchLine(1), "");
  EXPECT_EQ(page.FetchLine(2), "");
}

// Random prose in wrapped and kept paragraphs, some empty.
std::vector<ParaSpec> RandomParas(std::mt19937& rng) {
  static const char* kWords[] = {
      "a",  "help", "window", "cross-reference", "x", "blank", "0123456789abcdefghijklmnop",
      "\r", "\n",   ""};
  std::vector<ParaSpec> paras;
  const int count = std::uniform_int_distribution<int>(1, 6)(rng);
  for (int p = 0; p < count; ++p) {
    ParaSpec para{rng() % 2 == 0, {}};
    const int words = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int w = 0; w < words; ++w) {
      para.text += kWords[rng() % std::size(kWords)];
      if (rng() % 3 != 0) para.text += ' ';
    }
    paras.push_back(para);
  }
  return paras;
}

// The N-th line as a page that has never fetched a line gives it: a walk from the start.
std::string FreshLine(const std::vector<ParaSpec>& paras, int width, int n) {
  auto fresh = MakePage(paras);
  fresh->SetWrapWidth(width);
  return fresh->FetchLine(n);
}

TEST(TopicPageTest, LineCacheGivesTheLinesOfFreshWalks) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 40; ++round) {
    const std::vector<ParaSpec> paras = RandomParas(rng);
    auto page = MakePage(paras);
    for (int width : {12, 46, 7, 46}) {
      page->SetWrapWidth(width);
      const int count = page->GetLineCount();
      // Starts beyond the line the previous width left cached (2), so a cache that outlived
      // the width change would be used.
      std::vector<int> order = {3, 1, 2, 3, 2, 4, count, count + 1, 1};
      for (int i = 0; i < 12; ++i)
        order.push_back(std::uniform_int_distribution<int>(0, count + 2)(rng));
      for (int n = 1; n <= count; ++n) order.push_back(n);
      order.push_back(2);
      for (int n : order)
        ASSERT_EQ(page->FetchLine(n), FreshLine(paras, width, n))
            << "round " << round << " width " << width << " line " << n;
    }
  }
}

// Two paragraphs: "abc" and "def" kept (lines 1, 2), then "one two three" wrapped at 8
// ("one two " on line 3, "three" on line 4).
std::unique_ptr<TTopicPage> TwoParaPage() {
  auto page = MakePage({{false, "abc\rdef"}, {true, "one two three"}});
  const auto firstLen = static_cast<std::int16_t>(std::string("abc\rdef").size());
  page->AppendLink({100, static_cast<std::int16_t>(firstLen + 1), 3});  // "one"
  page->AppendLink({101, static_cast<std::int16_t>(firstLen + 5), 3});  // "two"
  page->AppendLink({102, static_cast<std::int16_t>(firstLen + 9), 5});  // "three"
  page->AppendLink({103, 5, 3});                                        // "def"
  page->SetWrapWidth(8);
  return page;
}

TEST(TopicPageTest, LinkPlacesFollowTheCutLines) {
  auto page = TwoParaPage();
  struct Expect {
    int n;
    TPoint place;
    std::uint8_t span;
    std::uint16_t target;
  };
  const Expect expected[] = {
      {1, {0, 3}, 3, 100},  // first byte of the second paragraph: column 0 after its last line
      {2, {4, 3}, 3, 101},
      {3, {0, 4}, 5, 102},
      {4, {0, 2}, 3, 103},
  };
  for (const Expect& e : expected) {
    const TLinkPlace got = page->GetLink(e.n);
    EXPECT_EQ(got.Place, e.place) << "link " << e.n;
    EXPECT_EQ(got.Span, e.span);
    EXPECT_EQ(got.Target, e.target);
  }
  EXPECT_EQ(page->GetLink(0).Place.y, 0);
  EXPECT_EQ(page->GetLink(5).Place.y, 0);
}

TEST(TopicPageTest, LinkPlacesMoveWithTheWidth) {
  auto page = TwoParaPage();
  page->SetWrapWidth(46);
  EXPECT_EQ(page->GetLink(3).Place, (TPoint{8, 3}));
}

class TopicPageStreamTest : public HelpTypesTest {};

TEST_F(TopicPageStreamTest, StoredPageLoadsBackWithItsLinesAndLinks) {
  auto page = TwoParaPage();
  const std::string bytes = PutToBytes(*page);
  auto stream = StreamOf(bytes);
  std::unique_ptr<TTopicPage> loaded(GetAs<TTopicPage>(*stream));
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(stream->Ok());
  loaded->SetWrapWidth(8);
  EXPECT_EQ(AllLines(*loaded), AllLines(*page));
  ASSERT_EQ(loaded->GetLinkCount(), page->GetLinkCount());
  for (int n = 1; n <= page->GetLinkCount(); ++n) {
    EXPECT_EQ(loaded->GetLink(n).Place, page->GetLink(n).Place);
    EXPECT_EQ(loaded->GetLink(n).Target, page->GetLink(n).Target);
  }
  EXPECT_EQ(PutToBytes(*loaded), bytes);
}

void WriteMarker(TStream& s, std::uint16_t target) {
  s.WriteU16(static_cast<std::uint16_t>(~target));
}

TEST_F(TopicPageStreamTest, LinkWriterHookWritesEachTarget) {
  auto page = MakePage({{false, "ab"}});
  page->AppendLink({0x1234, 1, 2});
  LinkWriterHook = WriteMarker;
  const std::string hooked = PutToBytes(*page);
  LinkWriterHook = NullLinkWriter;
  const std::string plain = PutToBytes(*page);
  ASSERT_EQ(hooked.size(), plain.size());
  // The record is the last 5 bytes: the hook's two bytes, then TextPos and Span.
  EXPECT_EQ(plain.substr(plain.size() - 5), std::string("\x34\x12\x01\x00\x02", 5));
  EXPECT_EQ(hooked.substr(hooked.size() - 5), std::string("\xCB\xED\x01\x00\x02", 5));
}

// A stored page: type 10000, one kept paragraph "ab", then the given link records.
std::string StoredPage(std::uint16_t textLen, const std::string& links) {
  std::string s("\x10\x27\x01\x00", 4);
  s += static_cast<char>(textLen & 0xFF);
  s += static_cast<char>(textLen >> 8);
  s += std::string(
      "\x00"
      "ab",
      3);
  return s + links;
}

TEST_F(TopicPageStreamTest, DamagedPagesLeaveAnErrorAndNoPage) {
  struct Case {
    const char* what;
    std::string bytes;
    int status;
  };
  const Case cases[] = {
      {"link before the text", StoredPage(2, std::string("\x01\x00\x05\x00\x00\x00\x01", 7)),
       stGetError},
      {"link after the text", StoredPage(2, std::string("\x01\x00\x05\x00\x03\x00\x01", 7)),
       stGetError},
      {"negative link position", StoredPage(2, std::string("\x01\x00\x05\x00\x00\x80\x01", 7)),
       stGetError},
      {"more links than bytes", StoredPage(2, std::string("\xFF\x7F\x05\x00\x01\x00\x01", 7)),
       stReadError},
      {"text longer than the stream", StoredPage(0xFFF0, std::string("\x00\x00", 2)), stReadError},
      {"no link count", StoredPage(2, ""), stReadError},
  };
  for (const Case& c : cases) {
    auto stream = StreamOf(c.bytes);
    EXPECT_EQ(GetAs<TTopicPage>(*stream), nullptr) << c.what;
    EXPECT_EQ(stream->Status, c.status) << c.what;
  }
}

}  // namespace

namespace {

// The links of a range of lines, found in one walk, are where GetLink puts each of them, at
// any width and for any range, line by line; also when the file stores them out of the order
// of the text (the walk by number lost every record placed behind a later one).
TEST(TopicPageLinks, LinksOnLinesAgreeWithGetLink) {
  const std::vector<ParaSpec> paras = {{true, "alpha beta gamma delta epsilon zeta eta theta"},
                                       {false, "kept line one\rkept two\r"},
                                       {true, ""},
                                       {true, "iota kappa lambda mu nu xi omicron pi rho sigma"}};
  const std::vector<std::int16_t> inOrder = {1, 7, 12, 40, 47, 50, 61, 70, 90, 100};
  const std::vector<std::int16_t> shuffled = {61, 7, 100, 1, 47, 12, 90, 40, 70, 50, 7};
  for (const auto& positions : {inOrder, shuffled}) {
    auto page = MakePage(paras);
    for (std::int16_t pos : positions) page->AppendLink({7, pos, 3});
    for (int width : {1, 5, 10, 16, 46}) {
      page->SetWrapWidth(width);
      const int lines = page->GetLineCount();
      for (int first = 1; first <= lines; ++first)
        for (int last = first; last <= lines; last += 3) {
          std::vector<std::pair<int, int>> expected;  // line, number
          for (int n = 1; n <= page->GetLinkCount(); ++n) {
            const TLinkPlace l = page->GetLink(n);
            if (l.Place.y >= first && l.Place.y <= last) expected.push_back({l.Place.y, n});
          }
          std::vector<std::pair<int, int>> found;
          for (const auto& f : page->GetLinksOnLines(first, last)) {
            const TLinkPlace l = page->GetLink(f.Number);
            EXPECT_EQ(f.Link.Place, l.Place) << width << " link " << f.Number;
            EXPECT_EQ(f.Link.Span, l.Span);
            EXPECT_EQ(f.Link.Target, l.Target);
            found.push_back({f.Link.Place.y, f.Number});
          }
          // Line by line, as a pane draws its rows; within a line in any order.
          EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                                     [](auto a, auto b) { return a.first < b.first; }));
          std::sort(found.begin(), found.end());
          std::sort(expected.begin(), expected.end());
          EXPECT_EQ(found, expected) << "width " << width << " lines " << first << "-" << last;
        }
    }
  }
}

}  // namespace
