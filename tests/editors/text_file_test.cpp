// Loading text files whole: limits and errors, and bytes that come back as they went.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/editors/text_file.h"
#include "tests/support/scratch_dir.h"

namespace {

using TLoad = TTextFile::TLoad;
using TSave = TTextFile::TSave;

class TextFileTest : public ::testing::Test {
 protected:
  ScratchDir dir;
};

// The limit itself is still allowed, one byte more is not. A directory has a name that exists but
// no bytes to read, so it must give a read error and not an empty text.
TEST_F(TextFileTest, LoadLimitsAndErrors) {
  constexpr std::size_t kLimit = 70000;
  dir.Write("limit", std::string(kLimit, 'a'));
  dir.Write("over", std::string(kLimit + 1, 'a'));
  mkdir(dir.File("sub").c_str(), 0700);
  struct Case {
    const char* name;
    TLoad expected;
  } cases[] = {{"limit", TLoad::ok},
               {"over", TLoad::tooLarge},
               {"missing", TLoad::readError},
               {"sub", TLoad::readError}};
  for (const Case& c : cases) {
    // Filled beforehand to show that a failed load leaves the caller's string alone.
    std::string bytes = "untouched";
    EXPECT_EQ(TTextFile::Load(dir.File(c.name), kLimit, bytes), c.expected) << c.name;
    if (c.expected == TLoad::ok)
      EXPECT_EQ(bytes.size(), kLimit);
    else
      EXPECT_EQ(bytes, "untouched") << c.name;
  }
}

TEST_F(TextFileTest, BinaryBytesRoundTripExactly) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // The length is given because the text ends in NUL bytes, at which a plain literal would be cut.
  all += std::string("\r\n\n\r\0\0", 6);
  dir.Write("bin", all);
  std::string bytes;
  // The limit is the file's exact size, 262 bytes.
  ASSERT_EQ(TTextFile::Load(dir.File("bin"), all.size(), bytes), TLoad::ok);
  EXPECT_EQ(bytes, all);
  ASSERT_EQ(TTextFile::Save(dir.File("bin"), bytes, false), TSave::ok);
  EXPECT_EQ(dir.Read("bin"), all);
}

}  // namespace
