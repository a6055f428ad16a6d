/*
 * Builds small directory trees on disk, reads them with stddlg::ReadDirectory and checks the
 * entries. The fixture fills one tree before each of its tests, while the plain tests make their
 * own or read the file system's root. Names puts a slash after directories, so one vector
 * comparison covers content, kind and order together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/stddlg/dir_listing.h"
#include "temp_tree.h"

namespace {

std::vector<std::string> Names(const TDirListing& listing) {
  std::vector<std::string> names;
  for (const TSearchRec& rec : listing.Entries)
    names.push_back(rec.Directory ? rec.Name + "/" : rec.Name);
  return names;
}

class DirListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.File("b.txt", 12);
    tree.File("a.txt", 3);
    tree.File("B.txt");
    tree.File(".hidden.txt");
    tree.File("c.doc");
    tree.Dir("zdir");
    tree.Dir("adir");
    tree.Dir(".git");
    tree.Dir("x.txt");  // a directory whose name matches is still listed as a directory
  }
  TempTree tree;
};

// Each group is in byte order: '.' (0x2E) before 'B' (0x42) before 'a' (0x61). c.doc drops out,
// but directories stay whatever their names.
TEST_F(DirListingTest, MatchingFilesThenDirectoriesWithParentFirst) {
  const TDirListing listing = stddlg::ReadDirectory(tree.Root(), "*.txt");
  ASSERT_TRUE(listing.Readable);
  EXPECT_EQ(Names(listing), (std::vector<std::string>{".hidden.txt", "B.txt", "a.txt", "b.txt",
                                                      "../", ".git/", "adir/", "x.txt/", "zdir/"}));
}

TEST_F(DirListingTest, PatternSelectsFilesOnlyAndKeepsCase) {
  // Two names that differ only in case need a case-sensitive file system under the tree.
  tree.File("PUBLIC");
  tree.File("public");
  const TDirListing listing = stddlg::ReadDirectory(tree.Root() + "/", "PUBLIC");
  EXPECT_EQ(Names(listing),
            (std::vector<std::string>{"PUBLIC", "../", ".git/", "adir/", "x.txt/", "zdir/"}));
}

TEST_F(DirListingTest, RecordsSizeAndDirectoryFlag) {
  const TDirListing listing = stddlg::ReadDirectory(tree.Root(), "b.txt");
  ASSERT_FALSE(listing.Entries.empty());
  EXPECT_EQ(listing.Entries[0].Name, "b.txt");
  EXPECT_FALSE(listing.Entries[0].Directory);
  EXPECT_EQ(listing.Entries[0].Size, 12);
  EXPECT_GE(listing.Entries[0].Time.year, 2000);
}

TEST_F(DirListingTest, LinksCountAsWhatTheyPointTo) {
  // to-dir does not match *.txt, so it can appear only by counting as a directory. A dangling link
  // has no target to give its kind and is listed as a file.
  tree.Link("to-dir", tree.Path("adir"));
  tree.Link("dangling.txt", tree.Path("nowhere"));
  const TDirListing listing = stddlg::ReadDirectory(tree.Root(), "*.txt");
  const std::vector<std::string> names = Names(listing);
  EXPECT_NE(std::find(names.begin(), names.end(), "to-dir/"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "dangling.txt"), names.end());
}

TEST(DirListing, RootHasNoParentEntry) {
  const TDirListing listing = stddlg::ReadDirectory("/", "*");
  ASSERT_TRUE(listing.Readable);
  for (const TSearchRec& rec : listing.Entries) EXPECT_NE(rec.Name, "..");
}

TEST(DirListing, UnreadableDirectoryGivesEmptyListing) {
  TempTree tree;
  tree.File("plain");
  for (const std::string& dir : {tree.Path("missing"), tree.Path("plain")}) {
    const TDirListing listing = stddlg::ReadDirectory(dir, "*");
    EXPECT_FALSE(listing.Readable) << dir;
    EXPECT_TRUE(listing.Entries.empty()) << dir;
  }
}

TEST(DirListing, LargeDirectoryListsEveryMatch) {
  TempTree tree;
  // Starting at 10000 keeps every number at five digits, so byte order equals numeric order.
  // Multiples of 3 get .h: 0 to 1497 makes 500 files, with f11497.h at index 499 and ".." after
  // it.
  for (int i = 0; i < 1500; ++i)
    tree.File(std::string("f").append(std::to_string(10000 + i)).append(i % 3 ? ".c" : ".h"));
  const TDirListing listing = stddlg::ReadDirectory(tree.Root(), "*.h");
  ASSERT_EQ(listing.Entries.size(), 500u + 1u);  // and ".."
  EXPECT_EQ(listing.Entries.front().Name, "f10000.h");
  EXPECT_EQ(listing.Entries[499].Name, "f11497.h");
  EXPECT_TRUE(
      std::is_sorted(listing.Entries.begin(), listing.Entries.end(), stddlg::ListOrderLess));
}

}  // namespace
