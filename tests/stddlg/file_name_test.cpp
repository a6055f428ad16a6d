/*
 * Checks how typed text and a current directory become an action with a directory, wildcard and
 * path. The answers depend on what exists on disk, so each test first builds a temporary tree and
 * passes its root as the current directory. The tree is removed when the test's local goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include "platform/stddlg/file_name.h"
#include "temp_tree.h"

namespace {

// Turns the action into text so that a failed row prints a word instead of a raw enum value.
const char* ActionName(stddlg::TNameAction a) {
  switch (a) {
    case stddlg::TNameAction::ListAgain: return "ListAgain";
    case stddlg::TNameAction::ChangeDir: return "ChangeDir";
    case stddlg::TNameAction::Accept: return "Accept";
    case stddlg::TNameAction::InvalidDir: return "InvalidDir";
  }
  return "?";
}

// A missing file is still accepted if its directory exists, so "new.txt" passes while
// "nodir/new.txt" does not. For "..", the expected parent is the root cut just after its last
// slash: "/tmp/x" gives "/tmp/".
TEST(ResolveFileName, WhatTheNameLineAsksFor) {
  TempTree tree;
  tree.File("docs/readme.txt");
  tree.File("top.c");
  tree.Dir("docs/old");
  const std::string root = tree.Root();
  struct Case {
    std::string typed;
    const char* action;
    std::string directory;
    std::string wildcard;
    std::string path;
  } cases[] = {
      {"*.c", "ListAgain", root + "/", "*.c", ""},
      {"docs/*.t?t", "ListAgain", root + "/docs/", "*.t?t", ""},
      {root + "/docs/old/*", "ListAgain", root + "/docs/old/", "*", ""},
      {"missing/*.c", "InvalidDir", root + "/missing/", "*.c", ""},
      {"docs", "ChangeDir", root + "/docs/", "", ""},
      {"docs/old/", "ChangeDir", root + "/docs/old/", "", ""},
      {"..", "ChangeDir", root.substr(0, root.rfind('/') + 1), "", ""},
      {"top.c", "Accept", root + "/", "", root + "/top.c"},
      {"  docs/readme.txt  ", "Accept", root + "/docs/", "", root + "/docs/readme.txt"},
      {"new.txt", "Accept", root + "/", "", root + "/new.txt"},
      {"TOP.C", "Accept", root + "/", "", root + "/TOP.C"},
      {"nodir/new.txt", "InvalidDir", root + "/nodir/", "", ""},
      {"top.c/inner", "InvalidDir", root + "/top.c/", "", ""},
      {"nodir/", "InvalidDir", root + "/nodir/", "", ""},
  };
  for (const auto& c : cases) {
    const stddlg::TNameResolution r = stddlg::ResolveFileName(c.typed, root);
    // EXPECT_STREQ compares the characters; EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(ActionName(r.Action), c.action) << c.typed;
    EXPECT_EQ(r.Directory, c.directory) << c.typed;
    EXPECT_EQ(r.Wildcard, c.wildcard) << c.typed;
    EXPECT_EQ(r.Path, c.path) << c.typed;
  }
}

TEST(ResolveFileName, EmptyTextIsTheDirectoryItself) {
  TempTree tree;
  const stddlg::TNameResolution r = stddlg::ResolveFileName("   ", tree.Root());
  EXPECT_EQ(r.Action, stddlg::TNameAction::ChangeDir);
  EXPECT_EQ(r.Directory, tree.Root() + "/");
}

}  // namespace
