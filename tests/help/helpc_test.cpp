// The help compiler: what a source turns into, what it reports, and the program's exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "help/help_volume.h"
#include "tests/help/help_test_support.h"
#include "tools/helpc/compile.h"

namespace {

// Feeds small help sources to CompileHelp and checks both outcomes: diagnostics without bytes, or
// a readable help file. Rejected sources are judged by their first diagnostic, line number and
// wording together. Accepted ones go through CompiledTopic, which opens the bytes as a THelpVolume
// and wraps the page, so the tests compare display lines and link places instead of raw bytes.
// Reading pages back relies on the help types that the HelpTypesTest base registers. The last test
// runs the compiler as a separate program and compares its output file with what CompileHelp gives
// in process.
class HelpCompilerTest : public HelpTypesTest {};

// One rejected source. The text is a std::string so that a case can build a long source with an
// expression; what only labels failure messages.
struct BadSource {
  const char* what;
  std::string text;
  const char* report;  // the first report
};

// clang-format off
const BadSource kBadSources[] = {
    {"text before any topic", "Hello\n.topic A 2\nx\n", "bad.txt:1: text before the first .topic"},
    {"topic without a name", ".topic\n", "bad.txt:1: .topic needs a topic name (letters, digits, '_')"},
    {"topic name with a dash", ".topic File-Menu 13\nx\n",
     "bad.txt:1: .topic needs a topic name (letters, digits, '_')"},
    {"topic without context", ".topic A\nx\n", "bad.txt:1: topic 'A' names no context"},
    {"unknown context name", ".topic A hcFileMenus\nx\n", "bad.txt:1: unknown context 'hcFileMenus'"},
    {"context beyond 16 bits", ".topic A 0x10000\nx\n", "bad.txt:1: context 0x10000 is not a 16-bit number"},
    {"duplicate context", ".topic A 13\nx\n\n.topic B hcFileMenu\ny\n",
     "bad.txt:4: context hcFileMenu (13) already belongs to topic 'A'"},
    {"duplicate context in one topic", ".topic A 5, 5\nx\n", "bad.txt:1: context 5 already belongs to topic 'A'"},
    {"duplicate topic name", ".topic A 1\nx\n.topic A 2\ny\n", "bad.txt:3: topic 'A' is already defined at bad.txt:1"},
    {"unknown topic", ".topic A 1\nsee\nthe {other topic|Other} here\n",
     "bad.txt:3: cross-reference to unknown topic 'Other'"},
    {"reference not closed", ".topic A 1\nsee {this|A\n", "bad.txt:2: cross-reference not closed on this line"},
    {"reference without target", ".topic A 1\nsee {this} now\n",
     "bad.txt:2: cross-reference without '|' and a topic name"},
    {"reference without text", ".topic A 1\nsee {|A} now\n", "bad.txt:2: cross-reference with no text to show"},
    {"reference to a bad name", ".topic A 1\nsee {it|no name}\n",
     "bad.txt:2: cross-reference to 'no name', which is not a topic name"},
    {"stray brace", ".topic A 1\n|a } b\n", "bad.txt:2: '}' without '{' (write '}}' for a brace)"},
    {"kept line of 255 characters", ".topic A 1\n|" + std::string(255, 'x') + "\n",
     "bad.txt:2: line kept as typed is 255 characters long; at most 254 fit (255 bytes with its line end)"},
    {"reference text of 256 characters", ".topic A 1\n{" + std::string(256, 'x') + "|A}\n",
     "bad.txt:2: cross-reference text longer than 255 characters"},
    {"topic over 32767 bytes",
     ".topic A 1\n" + [] {
       std::string s;
       for (int i = 0; i < 200; ++i) s += "|" + std::string(200, 'y') + "\n";
       return s;
     }(),
     "bad.txt:165: topic 'A' has more than 32767 bytes of text"},
    {"empty topic", ".topic A 1\n\n.topic B 2\nx\n", "bad.txt:1: topic 'A' has no text"},
    {"not UTF-8", ".topic A 1\nbad \xC3 byte\n", "bad.txt:2: bytes that are not UTF-8"},
    {"no code page 437 form", ".topic A 1\nan \xE2\x82\xAC sign\n",
     "bad.txt:2: character U+20AC has no code page 437 form"},
};
// clang-format on

TEST_F(HelpCompilerTest, BadSourcesAreReportedWithTheirLineAndGiveNoFile) {
  for (const BadSource& bad : kBadSources) {
    const helpc::CompileResult result = helpc::CompileHelp({{"bad.txt", bad.text}});
    // Has to stop here on failure: front() below needs at least one diagnostic.
    ASSERT_FALSE(result.Ok()) << bad.what;
    EXPECT_EQ(result.Diagnostics.front().Text(), bad.report) << bad.what;
    EXPECT_TRUE(result.Bytes.empty()) << bad.what;
  }
}

TEST_F(HelpCompilerTest, TooManyCrossReferencesAreReported) {
  std::string text = ".topic A 1\n";
  for (int line = 0; line < 1311; ++line) {
    for (int i = 0; i < 10; ++i) text += "{x|A}";
    text += "\n";
  }
  const helpc::CompileResult result = helpc::CompileHelp({{"many.txt", text}});
  ASSERT_FALSE(result.Ok());
  EXPECT_EQ(result.Diagnostics.front().Text(),
            "many.txt:1312: topic 'A' has more than 13107 cross-references");
}

TEST_F(HelpCompilerTest, TooManyContextsAreReported) {
  std::string text;
  for (int c = 0; c <= 16383; ++c)
    text += ".topic T" + std::to_string(c) + " " + std::to_string(c) + "\nx\n";
  const helpc::CompileResult result = helpc::CompileHelp({{"big.txt", text}});
  ASSERT_FALSE(result.Ok());
  EXPECT_EQ(result.Diagnostics.front().Text(),
            "big.txt:32767: more than 16383 contexts in one help file");
}

// Reads the compiled topic of context back, at width.
std::unique_ptr<TTopicPage> CompiledTopic(const std::string& source, std::uint16_t context,
                                          int width) {
  const helpc::CompileResult result = helpc::CompileHelp({{"t.txt", source}});
  // EXPECT, not ASSERT, because ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(result.Ok()) << (result.Ok() ? "" : result.Diagnostics.front().Text());
  THelpVolume volume(StreamOf(result.Bytes));
  EXPECT_TRUE(volume.GetStream().Ok());
  auto page = volume.ReadTopic(context);
  page->SetWrapWidth(width);
  // The volume and its stream end here, so the caller cuts lines from what the page itself holds.
  return page;
}

// Blank lines right after .topic and at the end of the source give no line; those between
// paragraphs are kept, two in a row as two. The tab fills up to column 8, and the kept line stays
// whole at 15 characters although the width is 12. The unmarked lines join into "one two three
// four", losing outer blanks but not inner ones, and are cut before "three" because 13 characters
// do not fit.
TEST_F(HelpCompilerTest, SourceLinesBecomeWrappedAndKeptParagraphs) {
  const std::string source =
      "\xEF\xBB\xBF# a comment after a byte order mark\n"
      ".topic Main hcFileMenu, 0x20\n"
      "\n"
      "|Title\n"
      "|\ttab {{x}}\n"
      "\n"
      "  one two\n"
      "three   four  \n"
      "\n"
      "\n"
      "five ≡\n"
      "\n";
  auto page = CompiledTopic(source, 13, 12);
  const std::vector<std::string> expected = {
      "Title", "        tab {x}", "", "one two ", "three   four", "", "", "five \xF0"};
  EXPECT_EQ(AllLines(*page), expected);
  // The second context named on the .topic line must reach the same text.
  EXPECT_EQ(AllLines(*CompiledTopic(source, 0x20, 12)), expected);
}

// A blank inside reference text is stored as \xFF, which the line cutter does not take for a
// break. "Read about the File" would fit in 20 columns, but with "menu" attached it needs 24, so
// the cut falls back to the blank before the reference.
TEST_F(HelpCompilerTest, CrossReferencesLeadToTheirTopicAndStayOnOneLine) {
  const std::string source =
      ".topic Main 7\n"
      "Read about the {File menu|Files} and the {edit menu|Edit} here.\n"
      "|  {Files|Files} again\n"
      ".topic Files 0xFF01, 13\n"
      "x\n"
      ".topic Edit 14\n"
      "y\n";
  auto page = CompiledTopic(source, 7, 20);
  // "Read about the " + "File menu" is cut before the reference, never inside it.
  EXPECT_EQ(AllLines(*page), (std::vector<std::string>{"Read about the ", "File\xFFmenu and the ",
                                                       "edit\xFFmenu here.", "  Files again"}));
  ASSERT_EQ(page->GetLinkCount(), 3);
  const TLinkPlace expected[] = {{{0, 2}, 9, 0xFF01}, {{0, 3}, 9, 14}, {{2, 4}, 5, 0xFF01}};
  for (int n = 1; n <= 3; ++n) {
    const TLinkPlace got = page->GetLink(n);
    EXPECT_EQ(got.Place, expected[n - 1].Place) << n;
    EXPECT_EQ(got.Span, expected[n - 1].Span) << n;
    EXPECT_EQ(got.Target, expected[n - 1].Target) << n;  // the first context its topic names
  }
}

// Binary mode keeps line ends as they are, so compiled files can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(HelpCompilerTest, ProgramWritesTheFileOnlyWhenTheSourceIsClean) {
  const std::filesystem::path dir =
      std::filesystem::path(DRAVLEX_BINARY_DIR) / "tests" / "helpc_run";
  // An OUT.HLP left by an earlier run would make the check that the failed run wrote nothing fail.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto good = dir / "good.txt";
  const auto bad = dir / "bad.txt";
  const auto out = dir / "OUT.HLP";
  // The temporary streams close at the end of their statements, so both sources are on disk before
  // the program starts.
  std::ofstream(good) << ".topic Hi 2\n|Hi\n";
  std::ofstream(bad) << ".topic Hi 2\n{x|Nowhere}\n";
  const std::string helpc = HELPC_PATH;
  const std::string errors = (dir / "errors.txt").string();

  // The bad source goes first, while OUT.HLP does not exist yet; after the good run its absence
  // could no longer be checked.
  const int failed =
      std::system((helpc + " -o " + out.string() + " " + bad.string() + " 2>" + errors).c_str());
  EXPECT_NE(failed, 0);
  EXPECT_FALSE(std::filesystem::exists(out));
  // Comparing the whole of stderr also shows that nothing else was printed there. The report names
  // the source by the path given on the command line.
  EXPECT_EQ(ReadFile(errors), bad.string() + ":2: cross-reference to unknown topic 'Nowhere'\n");

  const int passed = std::system((helpc + " -o " + out.string() + " " + good.string()).c_str());
  EXPECT_EQ(passed, 0);
  const helpc::CompileResult expected = helpc::CompileHelp({{good.string(), ".topic Hi 2\n|Hi\n"}});
  EXPECT_EQ(ReadFile(out), expected.Bytes);
}

}  // namespace
