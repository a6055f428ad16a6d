// Damaged help files: mutated and truncated copies of good ones, each opened and read as the
// help window would. Every variant must end with a page or an error status; the sanitizers
// catch crashes, overruns and leaks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "help/help_volume.h"
#include "tests/help/help_test_support.h"
#include "tools/helpc/compile.h"

namespace {

class HelpDamageTest : public HelpTypesTest {
 protected:
  int opened = 0;
  int refused = 0;

  // Opens bytes and, when the volume accepts them, reads every context of its table and a few
  // others at several widths.
  void Exercise(const std::string& bytes, std::mt19937& rng) {
    THelpVolume volume(StreamOf(bytes));
    if (!volume.GetStream().Ok()) {
      ++refused;
      return;
    }
    ++opened;
    std::vector<std::uint16_t> contexts = volume.GetTable()->GetContexts();
    for (int i = 0; i < 4; ++i) contexts.push_back(static_cast<std::uint16_t>(rng()));
    for (std::uint16_t c : contexts) ReadAll(volume, c, rng);
  }

  static void ReadAll(THelpVolume& volume, std::uint16_t context, std::mt19937& rng) {
    std::unique_ptr<TTopicPage> page = volume.ReadTopic(context);
    ASSERT_NE(page, nullptr);
    page->SetWrapWidth(std::uniform_int_distribution<int>(1, 132)(rng));
    const int lines = page->GetLineCount();
    for (int n = 1; n <= lines + 1; ++n) ASSERT_LE(page->FetchLine(n).size(), 255u);
    for (int n = 1; n <= page->GetLinkCount(); ++n) {
      const TLinkPlace place = page->GetLink(n);
      ASSERT_GE(place.Place.y, 1) << "a loaded reference lies in the text";
      ASSERT_LE(place.Place.y, lines);
    }
  }
};

std::string Mutate(std::string bytes, std::mt19937& rng) {
  const int edits = std::uniform_int_distribution<int>(1, 8)(rng);
  for (int e = 0; e < edits && !bytes.empty(); ++e) {
    const std::size_t at = rng() % bytes.size();
    switch (rng() % 4) {
      case 0: bytes[at] = static_cast<char>(rng()); break;  // any byte
      case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8))); break;
      case 2: bytes[at] = static_cast<char>(rng() % 2 ? 0xFF : 0x7F); break;  // large counts
      case 3: bytes.erase(at, 1 + rng() % 4); break;
    }
  }
  return bytes;
}

std::vector<std::string> GoodFiles() {
  const helpc::CompileResult small = helpc::CompileHelp(
      {{"small.txt",
        ".topic A 1, 7\n|Title\nsome {wrapped|B} text that is long enough to be cut\n\n|kept {line|A}\n"
        ".topic B 0xFF01\n{back|A} and {again|B}\n"}});
  return {small.Bytes, ReadBinaryFile(std::string(DRAVLEX_BINARY_DIR) + "/KLVHELP.HLP")};
}

TEST_F(HelpDamageTest, MutatedFilesGiveAPageOrAnErrorStatus) {
  std::mt19937 rng(20240601);
  for (const std::string& good : GoodFiles()) {
    ASSERT_FALSE(good.empty());
    for (int variant = 0; variant < 2500; ++variant) Exercise(Mutate(good, rng), rng);
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
}

TEST_F(HelpDamageTest, TruncatedFilesGiveAPageOrAnErrorStatus) {
  std::mt19937 rng(7);
  for (const std::string& good : GoodFiles()) {
    const std::size_t step = std::max<std::size_t>(1, good.size() / 400);
    for (std::size_t len = 0; len < good.size(); len += step) Exercise(good.substr(0, len), rng);
  }
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
