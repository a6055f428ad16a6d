#include "runtime/grapheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text_columns.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tmux_server.h"
#include "tests/support/vterm_screen.h"

namespace {

struct Line {
  const char* what;
  std::string text;
  std::vector<std::string> clusters;  // the text cut where clusters end
  std::vector<int> widths;            // the columns of each
  std::string shown;                  // what the terminal is sent, when not the text itself
};

const std::vector<Line>& Lines() {
  static const std::vector<Line> lines = {
      {"ascii", "Ab 1", {"A", "b", " ", "1"}, {1, 1, 1, 1}, ""},
      {"latin accents", "Café", {"C", "a", "f", "é"}, {1, 1, 1, 1}, ""},
      {"combining accent", "Cafe\u0301!", {"C", "a", "f", "e\u0301", "!"}, {1, 1, 1, 1, 1}, ""},
      {"typography",
       "It\u2019s \u2014 \u20ac",
       {"I", "t", "\u2019", "s", " ", "\u2014", " ", "\u20ac"},
       {1, 1, 1, 1, 1, 1, 1, 1},
       ""},
      {"cjk", "中文", {"中", "文"}, {2, 2}, ""},
      {"hangul jamo", "\u1100\u1161\u11A8", {"\u1100\u1161\u11A8"}, {2}, ""},
      {"emoji", "a😀", {"a", "😀"}, {1, 2}, ""},
      {"flag", "🇩🇪🇫🇷", {"🇩🇪", "🇫🇷"}, {2, 2}, ""},
      {"zwj family", "👨\u200D👩\u200D👧x", {"👨\u200D👩\u200D👧", "x"}, {2, 1}, "👨x"},
      {"skin tone", "👍🏻", {"👍🏻"}, {2}, "👍"},
      {"emoji presentation", "\u2764\uFE0F", {"\u2764\uFE0F"}, {1}, "\u2764"},
      {"spacing mark", "\u0915\u0903", {"\u0915\u0903"}, {2}, ""},
      {"crlf and tab", "a\r\n\tb", {"a", "\r\n", "\t", "b"}, {1, 1, 1, 1}, "a\u266A\u25CBb"},
      {"mark without base", "\u0301a", {"\u0301", "a"}, {1, 1}, "\u25CC\u0301a"},
      {"invalid bytes", "a\xFF\xC3", {"a", "\xFF", "\xC3"}, {1, 1, 1}, "a\uFFFD\uFFFD"},
      {"invisible format", "a\u202Eb", {"a", "\u202E", "b"}, {1, 1, 1}, "a\uFFFDb"},
  };
  return lines;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const auto& p : parts) s += p;
  return s;
}

// What the terminal is sent for a whole text, cluster by cluster.
std::string ShownText(const std::string& text) {
  std::string s;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = grapheme::ClusterEnd(text, pos);
    s += grapheme::Shown(text.substr(pos, end - pos)).utf8;
    pos = end;
  }
  return s;
}

int Sum(const std::vector<int>& v) {
  int s = 0;
  for (int w : v) s += w;
  return s;
}

TEST(Grapheme, ClustersWidthsAndShownForms) {
  for (const Line& line : Lines()) {
    SCOPED_TRACE(line.what);
    ASSERT_EQ(Joined(line.clusters), line.text);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < line.clusters.size(); ++i) {
      std::size_t end = grapheme::ClusterEnd(line.text, pos);
      EXPECT_EQ(line.text.substr(pos, end - pos), line.clusters[i]);
      EXPECT_EQ(grapheme::ClusterWidth(line.clusters[i]), line.widths[i]) << line.clusters[i];
      EXPECT_EQ(grapheme::Shown(line.clusters[i]).width, line.widths[i]);
      pos = end;
    }
    EXPECT_EQ(grapheme::TextWidth(line.text), Sum(line.widths));
    EXPECT_EQ(ShownText(line.text), line.shown.empty() ? line.text : line.shown);
  }
}

TEST(Grapheme, ClusterStartFindsTheStartFromEveryByte) {
  for (const Line& line : Lines()) {
    SCOPED_TRACE(line.what);
    std::size_t start = 0;
    for (const std::string& c : line.clusters) {
      for (std::size_t k = 0; k < c.size(); ++k)
        EXPECT_EQ(grapheme::ClusterStart(line.text, start + k), start);
      start += c.size();
    }
    EXPECT_EQ(grapheme::ClusterStart(line.text, line.text.size()), line.text.size());
    EXPECT_EQ(grapheme::ClusterStart(line.text, line.text.size() + 5), line.text.size());
  }
}

// A line far longer than the bound: the start is found from nearby, and stays right where a
// certain boundary lies within reach.
TEST(Grapheme, ClusterStartLooksBackOnlyAsFarAsTheBound) {
  std::string line(1'000'000, 'x');
  line += "e\u0301";
  EXPECT_EQ(grapheme::ClusterStart(line, line.size() - 1), line.size() - 3);

  // Flags pair up from the first: far into a run, the pairing seen from the bound may be
  // off by one flag, but the answer is still a character start close by.
  std::string flags;
  for (int i = 0; i < 1000; ++i) flags += "🇩";
  std::size_t start = grapheme::ClusterStart(flags, flags.size() - 2);
  EXPECT_EQ(start % 4, 0u);
  EXPECT_GE(start, flags.size() - 8);
}

TEST(Grapheme, ClustersAreCutAtTheBound) {
  std::string piled = "e";
  for (int i = 0; i < 400; ++i) piled += "\u0301";
  std::size_t end = grapheme::ClusterEnd(piled, 0);
  EXPECT_GE(end, grapheme::kMaxClusterBytes);
  EXPECT_LE(end, grapheme::kMaxClusterBytes + 4);
  EXPECT_EQ(grapheme::ClusterStart(piled, piled.size() - 1) % 2, 1u);  // a mark's first byte
}

// The columns counted are the columns a terminal moves: the emulator in memory and tmux.
TEST(Grapheme, WidthsAreWhatTheEmulatorDraws) {
  for (const Line& line : Lines()) {
    VtScreen screen(40, 2);
    screen.Feed(ShownText(line.text));
    EXPECT_EQ(screen.CursorX(), Sum(line.widths)) << line.what;
  }
}

TEST(Grapheme, WidthsAreWhatTmuxDraws) {
  if (!tmuxtest::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  for (const Line& line : Lines()) {
    dir.Write("shown", ShownText(line.text) + "|");
    tmuxtest::TmuxServer tmux("dravlex-grapheme-");
    tmux.StartSession(40, 3, {"cat " + dir.File("shown") + "; sleep 30"});
    bool drawn = tmuxtest::WaitUntil(
        [&] { return tmux.CaptureText().find('|') != std::string::npos; }, 5000);
    ASSERT_TRUE(drawn) << line.what;
    EXPECT_EQ(tmux.Query("#{cursor_x}"), std::to_string(Sum(line.widths) + 1)) << line.what;
  }
}

}  // namespace

namespace {

struct ColumnsCase {
  const char* name;
  std::string text;
  int columns;
  std::size_t front;  // bytes of the front that fits
  std::size_t back;   // where the end that fits starts
};

// 日本 take two columns each; "e" with U+0301 is one character of three bytes.
const ColumnsCase kColumnsCases[] = {
    {"AllFits", "ab", 5, 2, 0},
    {"AsciiCut", "abcdef", 4, 4, 2},
    {"WideLeftOutWhole", "a\xE6\x97\xA5\xE6\x9C\xAC", 2, 1, 4},
    {"WideFitsExactly", "a\xE6\x97\xA5\xE6\x9C\xAC", 3, 4, 4},
    {"MarkStaysWithItsBase", "cafe\xCC\x81x", 4, 6, 1},
    {"NothingFits", "\xE6\x97\xA5", 1, 0, 3},
    {"NoColumns", "abc", 0, 0, 3},
    {"InvalidByteIsOneColumn", "a\x82z", 2, 2, 1},
};

class TextColumns : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(TextColumns, CutsByWholeCharactersWithinTheColumns) {
  const ColumnsCase& c = GetParam();
  EXPECT_EQ(grapheme::FrontWithin(c.text, c.columns), c.front);
  EXPECT_EQ(grapheme::BackWithin(c.text, c.columns), c.back);
  EXPECT_LE(grapheme::TextWidth(std::string_view(c.text).substr(0, c.front)), c.columns);
  EXPECT_LE(grapheme::TextWidth(std::string_view(c.text).substr(c.back)), c.columns);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextColumns, ::testing::ValuesIn(kColumnsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
