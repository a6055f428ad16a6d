/*
 * Checks the lines stddlg::BuildDirTree makes from a path and its subdirectory names, and that
 * ReadDirTree takes those names from disk. Lines pairs each entry's text, passed through Ascii,
 * with the directory it stands for, so expected trees are readable in the source. Current indexes
 * the line of the directory itself, below its ancestors and above its children.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/stddlg/dir_tree.h"
#include "temp_tree.h"

namespace {

// The tree's line characters spelled as ASCII: '`' corner, '+' tee, '-' line, 'T' down.
std::string Ascii(std::string text) {
  // Each glyph is three bytes of UTF-8 and shrinks to one character. The search restarts from the
  // front each time and ends because no replacement contains a glyph.
  const std::pair<std::string_view, char> glyphs[] = {
      {"\xE2\x94\x94", '`'}, {"\xE2\x94\x9C", '+'}, {"\xE2\x94\x80", '-'}, {"\xE2\x94\xAC", 'T'}};
  for (const auto& [utf8, ascii] : glyphs)
    for (std::size_t at; (at = text.find(utf8)) != std::string::npos;)
      text.replace(at, utf8.size(), 1, ascii);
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

void PrintTo(const Line& l, std::ostream* os) { *os << "{" << l.text << ", " << l.dir << "}"; }

TEST(DirTree, PathDownToTheDirectoryThenItsChildren) {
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

// A name in UTF-8 shows as its characters, any other as its code page 437 glyphs; the
// directory each line stands for keeps the bytes.
TEST(DirTree, NamesShowAsTheirCharactersAndKeepTheirBytes) {
  const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
  // 0x82 cannot begin a UTF-8 character, so the second name is read as code page 437, where 0x82
  // is é.
  const TDirTree tree = stddlg::BuildDirTree("/" + cjk, {"caf\xC3\xA9", "r\x82s\x01"});
  EXPECT_EQ(Lines(tree),
            (std::vector<Line>{{"/", "/"},
                               {"`-T" + cjk, "/" + cjk},
                               {"  +--caf\xC3\xA9", "/" + cjk + "/caf\xC3\xA9"},
                               {"  `--r\xC3\xA9s\xE2\x98\xBA", "/" + cjk + "/r\x82s\x01"}}));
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
  EXPECT_EQ(missing.Entries.back().Directory, tree.Path("gone"));
}

}  // namespace
