/*
 * Pins how paths are made absolute, split into parts and looked up along a list of directories.
 * Expansion and splitting are checked against tables of strings. The search depends on what exists
 * on disk, so its fixture builds a small tree for each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/file_search.h"
#include "runtime/paths.h"

namespace {

// Going up from the root stays at the root: "../../../.." in "/a/b" drops b, then a, and then has
// nothing left to drop. A trailing slash survives, so "sub/" becomes "/w/sub/", while an empty
// path gives the directory itself without one.
TEST(FExpand, ResolvesAgainstTheGivenDirectory) {
  struct Case {
    const char* path;
    const char* cwd;
    const char* expected;
  } cases[] = {
      {"notes.txt", "/home/ann", "/home/ann/notes.txt"},
      {"./a/./b", "/x", "/x/a/b"},
      {"../Up.TXT", "/home/ann", "/home/Up.TXT"},
      {"../../../..", "/a/b", "/"},
      {"/abs//path/../file", "/ignored", "/abs/file"},
      {"sub/", "/w", "/w/sub/"},
      {"/", "/w", "/"},
      {"", "/w/d", "/w/d"},
      {".", "/w/d", "/w/d"},
      {"..", "/", "/"},
      {"a/../../b", "/r/s", "/r/b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runtime::FExpand(c.path, c.cwd), c.expected) << c.path << " in " << c.cwd;
  }
}

TEST(FExpand, UsesTheProcessDirectory) {
  EXPECT_EQ(runtime::FExpand("x.y"), runtime::CurrentDir() + "/x.y");
}

// The extension starts at the last dot after the last slash and includes that dot. Hence
// "archive.tar.gz" gives ".gz", the dot in "/dir.d/noext" does not count, and ".profile" is all
// extension with an empty name.
TEST(FSplit, DirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/usr/doc/README.TXT", "/usr/doc/", "README", ".TXT"},
      {"file", "", "file", ""},
      {"archive.tar.gz", "", "archive.tar", ".gz"},
      {"/dir.d/noext", "/dir.d/", "noext", ""},
      {"/trailing/", "/trailing/", "", ""},
      {".profile", "", "", ".profile"},
      {"a/b.", "a/", "b", "."},
  };
  for (const auto& c : cases) {
    const runtime::PathParts parts = runtime::FSplit(c.path);
    EXPECT_EQ(parts.dir, c.dir) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.ext, c.ext) << c.path;
    // No character is lost or added, so a caller can replace one part and join the rest again.
    EXPECT_EQ(parts.dir + parts.name + parts.ext, c.path);
  }
}

// Unlike FSplit, the directory loses its trailing slash, except for the root. A path without a
// slash gives ".", so the directory is not empty even for an empty path.
TEST(DirOfAndNameOf, SplitAtTheLastSlashAsTheSystemCallsTakeIt) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
  } cases[] = {
      {"/usr/doc/README.TXT", "/usr/doc", "README.TXT"},
      {"file", ".", "file"},
      {"/file", "/", "file"},
      {"a/b", "a", "b"},
      {"/trailing/", "/trailing", ""},
      {"", ".", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runtime::DirOf(c.path), c.dir) << c.path;
    EXPECT_EQ(runtime::NameOf(c.path), c.name) << c.path;
  }
}

class FSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep trees of different runs and tests apart.
    root_ = std::filesystem::temp_directory_path() /
            ("fsearch_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "one");
    std::filesystem::create_directories(root_ / "two");
    std::filesystem::create_directories(root_ / "one" / "HELP.HLP");  // a directory, not a file
    std::ofstream(root_ / "two" / "HELP.HLP") << "x";
    std::ofstream(root_ / "one" / "other") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string Dir(const char* sub) const { return (root_ / sub).string(); }

  std::filesystem::path root_;
};

TEST_F(FSearchTest, FirstExistingFileAlongTheList) {
  const std::string one = Dir("one"), two = Dir("two");
  // An empty result means not found. The last case has an empty list and still succeeds, because
  // the name is tried as given first.
  struct Case {
    std::string name;
    std::string list;
    std::string expected;
  } cases[] = {
      {"HELP.HLP", one + ";" + two, two + "/HELP.HLP"},  // the directory of that name is skipped
      {"HELP.HLP", one + "/;" + two + "/", two + "/HELP.HLP"},  // no second '/'
      {"other", two + ";;" + one, one + "/other"},              // empty entries are skipped
      {"missing", one + ";" + two, ""},
      {"help.hlp", two, ""},  // letter case counts
      {"", two, ""},
      {two + "/HELP.HLP", "", two + "/HELP.HLP"},  // the bare name first
  };
  for (const auto& c : cases)
    EXPECT_EQ(runtime::FSearch(c.name, c.list), c.expected) << c.name << " in " << c.list;
}

TEST_F(FSearchTest, BareNameIsTriedBeforeTheList) {
  // The working directory is shared by the whole process, so it is put back, and that happens
  // before TearDown deletes the directory moved into.
  const std::string previous = runtime::CurrentDir();
  ASSERT_EQ(chdir(Dir("one").c_str()), 0);
  // The listed directory has no such file, so the match can only come from the working directory,
  // and the name comes back without a directory added.
  EXPECT_EQ(runtime::FSearch("other", Dir("two")), "other");
  ASSERT_EQ(chdir(previous.c_str()), 0);
}

}  // namespace
