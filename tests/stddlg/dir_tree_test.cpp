/*
 * Checks the directory tree as the change-directory dialog shows it: one entry per line, with its
 * drawn text and the full path it stands for. BuildDirTree works from a given path and child names
 * alone, while ReadDirTree gets the children from disk. Lines turns the entries into comparable
 * pairs after Ascii has replaced the line-drawing characters. Current is the index of the opened
 * directory, with its children right after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stddlg/dir_tree.h"
#include "temp_tree.h"

namespace {

// The tree's line characters spelled as ASCII: '`' corner, '+' tee, '-' line, 'T' down.
std::string Ascii(std::string text) {
  for (char& c : text) {
    // The cast is needed where char is signed: 0xC0 would be negative there and match no case.
    switch (static_cast<unsigned char>(c)) {
      case 0xC0: c = '`'; break;
      case 0xC3: c = '+'; break;
      case 0xC4: c = '-'; break;
      case 0xC2: c = 'T'; break;
      default: break;
    }
  }
  return text;
}

struct Line {
  std::string text;
  std::string dir;
  friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> Lines(const TDirTree& tree) {
  std::vector<Line> lines;
  for (const TDirEntry& e : tree.Entries) lines.push_back({Ascii(e.Text), e.Directory});
  return lines;
}

// gtest finds this by argument type and prints the lines of a failed comparison through it.
void PrintTo(const Line& l, std::ostream* os) { *os << "{" << l.text << ", " << l.dir << "}"; }

TEST(DirTree, PathDownToTheDirectoryThenItsChildren) {
  // The trailing slash is dropped. Each level below the first is indented two more columns, and T
  // marks a directory with something below it.
  const TDirTree tree = stddlg::BuildDirTree("/home/ann/", {"mail", "src"});
  EXPECT_EQ(Lines(tree), (std::vector<Line>{{"/", "/"},
                                            {"`-Thome", "/home"},
                                            {"  `-Tann", "/home/ann"},
                                            {"    +--mail", "/home/ann/mail"},
                                            {"    `--src", "/home/ann/src"}}));
  EXPECT_EQ(tree.Current, 2);
}

TEST(DirTree, LeafAndRoot) {
  EXPECT_EQ(Lines(stddlg::BuildDirTree("/opt", {})),
            (std::vector<Line>{{"/", "/"}, {"`--opt", "/opt"}}));
  const TDirTree root = stddlg::BuildDirTree("/", {"bin", "usr"});
  EXPECT_EQ(Lines(root), (std::vector<Line>{{"/", "/"}, {"+--bin", "/bin"}, {"`--usr", "/usr"}}));
  EXPECT_EQ(root.Current, 0);
}

TEST(DirTree, ReadsSubdirectoriesFromDisk) {
  TempTree tree;
  tree.Dir("b");
  tree.Dir(".a");
  tree.File("file");
  const TDirTree read = stddlg::ReadDirTree(tree.Root());
  ASSERT_TRUE(read.Readable);
  ASSERT_EQ(read.Entries.size(), static_cast<std::size_t>(read.Current) + 3);
  EXPECT_EQ(read.Entries[static_cast<std::size_t>(read.Current)].Directory, tree.Root());
  EXPECT_EQ(read.Entries[static_cast<std::size_t>(read.Current) + 1].Directory, tree.Path(".a"));
  EXPECT_EQ(read.Entries[static_cast<std::size_t>(read.Current) + 2].Directory, tree.Path("b"));

  const TDirTree missing = stddlg::ReadDirTree(tree.Path("gone"));
  EXPECT_FALSE(missing.Readable);
  // The way down is built even for a directory that cannot be read.
  EXPECT_EQ(missing.Entries.back().Directory, tree.Path("gone"));
}

}  // namespace
