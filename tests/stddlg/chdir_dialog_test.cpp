// The change-directory dialog: its tree, changing the process's directory on OK, Chdir and
// Revert inside the dialog, and refusing a change that cannot be made.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "platform/dialogs/history_list.h"
#include "platform/dialogs/input_line.h"
#include "platform/stddlg/chdir_dialog.h"
#include "platform/stddlg/dir_list_box.h"
#include "runtime/paths.h"
#include "temp_tree.h"
#include "tests/support/test_world.h"

namespace {

// The centred 48 x 19 dialog on an 80 x 25 screen, and its tree.
constexpr int kTreeX = 16 + 3;
// The dialog's corner is (80 - 48) / 2 = 16 across and (25 - 19) / 2 = 3 down; the second terms
// are the tree's offset inside it, which puts its first row at 9.
constexpr int kTreeY = 3 + 6;

class ChDirDialogTest : public WorldTest {
 protected:
  void SetUp() override {
    saved_ = runtime::CurrentDir();
    tree.Dir("alpha/deep");
    tree.Dir("beta");
    tree.File("plain");
    ASSERT_EQ(chdir(tree.Root().c_str()), 0);
  }
  void TearDown() override { EXPECT_EQ(chdir(saved_.c_str()), 0); }

  static std::vector<std::string> Dirs(const TDirListBox* list) {
    std::vector<std::string> out;
    for (const TDirEntry& e : list->Tree().Entries) out.push_back(e.Directory);
    return out;
  }

  TempTree tree;

 private:
  std::string saved_;
};

TEST_F(ChDirDialogTest, ShowsTheWayDownAndTheSubdirectories) {
  auto* d = new TChDirDialog(cdHelpButton, 101);
  const TDirTree& t = d->DirList->Tree();
  ASSERT_GE(t.Entries.size(), 3u);
  EXPECT_EQ(t.Entries.front().Directory, "/");
  EXPECT_EQ(t.Entries[static_cast<std::size_t>(t.Current)].Directory, tree.Root());
  EXPECT_EQ(Dirs(d->DirList).back(), tree.Path("beta"));
  EXPECT_EQ(d->DirList->FocusedDirectory(), tree.Root());
  EXPECT_EQ(d->DirInput->Data, tree.Root());
  Then([&] {
    EXPECT_EQ(Row(kTreeY, kTreeX + 1, 1), "/");
    const int betaRow = kTreeY + static_cast<int>(t.Entries.size()) - 1;
    EXPECT_NE(Row(betaRow, kTreeX, 28)
                  .find("\xC0\xC4\xC4"
                        "beta"),
              std::string::npos)
        << Row(betaRow);
    EXPECT_TRUE(OnScreen("Change Directory"));
    EXPECT_TRUE(OnScreen("Help"));
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, nullptr), cmCancel);
  EXPECT_EQ(runtime::CurrentDir(), tree.Root());
}

TEST_F(ChDirDialogTest, OkChangesTheProcessDirectoryToTheNameLine) {
  // An absolute path, a relative one with a trailing slash, and the parent, whose expected value
  // is the root's path cut at its last slash: /tmp/abc gives /tmp.
  const struct {
    std::string typed;
    std::string expected;
  } cases[] = {
      {tree.Path("beta"), tree.Path("beta")},
      {"alpha/deep/", tree.Path("alpha/deep")},
      {"..", tree.Root().substr(0, tree.Root().rfind('/'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The previous round moved the process, and the relative names are meant from the root.
    ASSERT_EQ(chdir(tree.Root().c_str()), 0);
    auto* d = new TChDirDialog(cdNormal, 101);
    Type(c.typed);
    Keys({kbEnter});
    EXPECT_EQ(Run(d, nullptr), cmOK);
    EXPECT_EQ(runtime::CurrentDir(), c.expected);
  }
  // Entry 0 of list 101, the id given to the dialog, is the newest and holds the text as typed,
  // not the resolved path.
  EXPECT_EQ(HistoryStr(101, 0), "..");
}

TEST_F(ChDirDialogTest, ChdirAndRevertMoveTheDialogOnly) {
  auto* d = new TChDirDialog(cdNormal, 101);
  Keys({kbAltT, kbDown, kbEnter});  // into the tree, onto "alpha", Enter means Chdir there
  Then([&] {
    EXPECT_EQ(d->Directory(), tree.Path("alpha"));
    EXPECT_EQ(d->DirInput->Data, tree.Path("alpha"));
    EXPECT_EQ(Dirs(d->DirList).back(), tree.Path("alpha/deep"));
    EXPECT_EQ(runtime::CurrentDir(), tree.Root());  // nothing changed outside yet
  });
  Keys({kbAltR});
  Then([&] {
    EXPECT_EQ(d->Directory(), tree.Root());
    EXPECT_EQ(d->DirList->FocusedDirectory(), tree.Root());
  });
  // The root has the focus again, so two steps down pass alpha and reach beta.
  Keys({kbDown, kbDown, kbAltC});  // "beta" with the button this time
  Then([&] { EXPECT_EQ(d->Directory(), tree.Path("beta")); });
  Keys({kbAltK});
  EXPECT_EQ(Run(d, nullptr), cmOK);
  EXPECT_EQ(runtime::CurrentDir(), tree.Path("beta"));
}

TEST_F(ChDirDialogTest, ImpossibleChangeIsRefusedAndChangesNothing) {
  for (const std::string& typed :
       {tree.Path("missing"), std::string("plain"), std::string("beta/x")}) {
    SCOPED_TRACE(typed);
    auto* d = new TChDirDialog(cdNormal, 101);
    Type(typed);
    Keys({kbEnter});
    Then([&] {
      EXPECT_TRUE(OnScreen("Invalid directory"));
      EXPECT_EQ(runtime::CurrentDir(), tree.Root());
    });
    Keys({kbEnter});  // closes the message; the dialog stays
    Then([&] { EXPECT_FALSE(OnScreen("Invalid directory")); });
    Keys({kbEsc});
    EXPECT_EQ(Run(d, nullptr), cmCancel);
    EXPECT_EQ(runtime::CurrentDir(), tree.Root());
  }
}

TEST_F(ChDirDialogTest, AUtf8DirectoryShowsItsCharactersAndIsChangedIntoAsShown) {
  tree.Dir(
      "\xC3\x9C"
      "bung/inner");  // Übung, shown as code page 437's \x9A
  {
    auto* d = new TChDirDialog(cdNormal, 101);
    Then([&] {
      EXPECT_TRUE(
          OnScreen("\xC0\xC4\xC4\x9A"
                   "bung"));
    });
    Type(
        "\x9A"
        "bung/inner");
    Keys({kbEnter});
    EXPECT_EQ(Run(d, nullptr), cmOK);
    EXPECT_EQ(runtime::CurrentDir(), tree.Path("\xC3\x9C"
                                               "bung/inner"));
  }
  // Started inside it, the line shows the path as characters, and OK keeps the directory.
  auto* d = new TChDirDialog(cdNormal, 101);
  EXPECT_EQ(d->DirInput->Data, tree.Root() +
                                   "/\xC3\x9C"
                                   "bung/inner");
  Keys({kbEnter});
  EXPECT_EQ(Run(d, nullptr), cmOK);
  EXPECT_EQ(runtime::CurrentDir(), tree.Path("\xC3\x9C"
                                             "bung/inner"));
}

// A name of characters beyond the line's reach shows in the tree as itself; chosen there,
// or current from the start, OK changes into it by its own bytes.
TEST_F(ChDirDialogTest, ACjkDirectoryIsChangedIntoByItsBytes) {
  const std::string nihon = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
  tree.Dir(nihon + "/" + nihon);
  ASSERT_EQ(chdir(tree.Path(nihon).c_str()), 0);
  auto* d = new TChDirDialog(cdNormal, 101);
  Then([&] {
    const std::vector<std::string> rows = ViewRows(d->DirList);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [&](const std::string& r) { return r.find(nihon) != r.npos; }),
              2);
  });
  Keys({kbAltK});  // the line as it started: the directory it stands for
  EXPECT_EQ(Run(d, nullptr), cmOK);
  EXPECT_EQ(runtime::CurrentDir(), tree.Path(nihon));
  d = new TChDirDialog(cdNormal, 101);
  Keys({kbAltT, kbEnd, kbEnter, kbAltK});  // Chdir into the one below, then OK
  EXPECT_EQ(Run(d, nullptr), cmOK);
  EXPECT_EQ(runtime::CurrentDir(), tree.Path(nihon + "/" + nihon));
}

}  // namespace
