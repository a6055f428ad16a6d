// The file dialog run as the program runs it: listing, typing patterns and directories,
// choosing a file (the record gets the full path), and what it refuses.
#include <gtest/gtest.h>

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history_list.h"
#include "platform/stddlg/chdir_dialog.h"
#include "platform/stddlg/file_dialog.h"
#include "platform/stddlg/file_info_pane.h"
#include "platform/stddlg/file_input_line.h"
#include "platform/stddlg/file_list.h"
#include "platform/stddlg/stddlg_const.h"
#include "temp_tree.h"
#include "tests/stddlg/file_name_record.h"
#include "tests/support/test_world.h"

namespace {

// Where the centred 49 x 19 dialog lands on an 80 x 25 screen, and its parts.
constexpr int kLeft = 15;
constexpr int kTop = 3;
// With the dialog at (15, 3), the list starts at (18, 9) and the info pane at row 19. These
// positions hold only for that screen and dialog size.
constexpr int kListX = kLeft + 3;
constexpr int kListY = kTop + 6;
constexpr int kColumnWidth = 16;
constexpr int kInfoY = kTop + 16;

// Gives every test the same tree: nine numbered .txt files, one .doc and two directories. With
// "*.txt" that lists 12 entries, the nine files plus "../", ".cache/" and "sub/", and several
// tests count on those positions. Each test writes its script of keys and checks first and calls
// Run last; none uses the dialog pointer after Run.
class FileDialogTest : public WorldTest {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 9; ++i)
      tree.File(std::string("f").append(std::to_string(i)).append(".txt"),
                static_cast<std::size_t>(i));
    tree.File("notes.doc");
    tree.File("sub/inner.txt", 5);
    tree.Dir(".cache");
  }

  TFileDialog* OpenDialog(const std::string& pattern) {
    return new TFileDialog(tree.Path(pattern), "Open a file", "~N~ame", fdOpenButton | fdHelpButton,
                           100);
  }

  // Reads the list's own texts rather than the screen, so entries scrolled out of view or cut by
  // the column width are still compared whole.
  static std::vector<std::string> Texts(TFileList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->Range; ++i) out.push_back(list->GetText(i, 79));
    return out;
  }
  // The text of column col of list row y, as shown.
  static std::string Cell(int row, int col) {
    // One column is skipped at the left and two are taken off the width, so neighbouring cells and
    // the divider stay out. For a blank cell find_last_not_of gives npos, and npos + 1 wraps to 0,
    // which yields an empty string.
    std::string s = Row(kListY + row, kListX + 1 + col * kColumnWidth, kColumnWidth - 2);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  TempTree tree;
};

TEST_F(FileDialogTest, ListsMatchingFilesThenDirectoriesInColumns) {
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog("*.txt");
  Then([&] {
    EXPECT_EQ(Texts(d->FileList),
              (std::vector<std::string>{"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt", "f6.txt",
                                        "f7.txt", "f8.txt", "f9.txt", "../", ".cache/", "sub/"}));
    // Eight rows a column: the ninth file heads the second column.
    EXPECT_EQ(Cell(0, 0), "f1.txt");
    // Entry number is column * 8 + row: row 7 of column 0 is entry 7, f8.txt, and row 3 of column
    // 1 is entry 11, sub/.
    EXPECT_EQ(Cell(7, 0), "f8.txt");
    EXPECT_EQ(Cell(0, 1), "f9.txt");
    EXPECT_EQ(Cell(1, 1), "../");
    EXPECT_EQ(Cell(3, 1), "sub/");
    // The name line holds the record, the pane the directory and the first entry.
    EXPECT_EQ(d->FileName->Data, "PUBLIC");
    EXPECT_NE(Row(kInfoY).find(tree.Root() + "/*.txt"), std::string::npos);
    EXPECT_NE(Row(kInfoY + 1).find("f1.txt"), std::string::npos);
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, rec.bytes), cmCancel);
  EXPECT_EQ(rec.Text(), "PUBLIC");  // cancel leaves the record alone
}

TEST_F(FileDialogTest, TypingAPatternListsAnewAndTheDialogStays) {
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog("*.txt");
  // The typed text replaces PUBLIC in the name line instead of being added to it, as the check of
  // Data below shows.
  Type("*.doc");
  Keys({kbEnter});
  Then([&] {
    EXPECT_EQ(Texts(d->FileList),
              (std::vector<std::string>{"notes.doc", "../", ".cache/", "sub/"}));
    EXPECT_EQ(d->WildCard(), "*.doc");
    EXPECT_EQ(d->FileName->Data, "*.doc");
    EXPECT_EQ(Cell(0, 0), "notes.doc");
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, rec.bytes), cmCancel);
}

TEST_F(FileDialogTest, DirectoryNameChangesIntoItThenAFileIsChosen) {
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog("*.txt");
  // A bare directory name keeps the dialog open and keeps the pattern: the listing moves to sub/
  // and the name line goes back to *.txt. Only the second Enter, on a file, ends the run.
  Type("sub");
  Keys({kbEnter});
  Then([&] {
    EXPECT_EQ(d->Directory(), tree.Path("sub/"));
    EXPECT_EQ(Texts(d->FileList), (std::vector<std::string>{"inner.txt", "../"}));
    EXPECT_EQ(d->FileName->Data, "*.txt");
    EXPECT_NE(Row(kInfoY).find(tree.Path("sub/*.txt")), std::string::npos);
  });
  Type("inner.txt");
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.bytes), cmFileOpen);
  EXPECT_EQ(rec.Text(), tree.Path("sub/inner.txt"));
}

TEST_F(FileDialogTest, ChoosingFromTheListGivesTheFullPath) {
  struct Case {
    const char* how;
    std::function<void()> choose;
    std::string expected;
  } cases[] = {
      {"keys",
       [this] {
         // Tab enters the list at f1.txt, and two steps down reach f3.txt.
         Keys({kbTab, kbDown, kbDown, kbEnter});
       },
       tree.Path("f3.txt")},
      {"double click",
       [this] {
         // The top row of the second column is entry 8, f9.txt. The first click is a single one;
         // the second is marked double and makes the choice.
         Click({kListX + 1 + kColumnWidth, kListY});
         Click({kListX + 1 + kColumnWidth, kListY}, true);
       },
       tree.Path("f9.txt")},
      {"parent then file",
       [this] {
         // ".." focused in the list puts "../*.txt" into the name line.
         Keys({kbTab, kbCtrlPgUp});
         // From the first entry, nine steps down pass the nine files and land on "../", entry 9.
         for (int i = 0; i < 9; ++i) Keys({kbDown});
         Keys({kbEnter});
       },
       ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.how);
    FileNameRecord rec("PUBLIC");
    TFileDialog* d = OpenDialog("*.txt");
    c.choose();
    // An empty expected path marks the case that changes directory instead of choosing a file, so
    // the dialog is still open and has to be cancelled. Its record must then be unchanged.
    if (c.expected.empty()) {
      // The parent is the root's path cut after its last slash: /tmp/x would give /tmp/, matching
      // the trailing slash that Directory() returns.
      Then(
          [&, d] { EXPECT_EQ(d->Directory(), tree.Root().substr(0, tree.Root().rfind('/') + 1)); });
      Then([&, d] {
        // Coming up from a directory focuses it in the list.
        const TSearchRec* e = d->FileList->FocusedEntry();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Name, tree.Root().substr(tree.Root().rfind('/') + 1));
      });
      Keys({kbEsc});
      EXPECT_EQ(Run(d, rec.bytes), cmCancel);
      EXPECT_EQ(rec.Text(), "PUBLIC");
    } else {
      EXPECT_EQ(Run(d, rec.bytes), cmFileOpen);
      EXPECT_EQ(rec.Text(), c.expected);
    }
  }
}

TEST_F(FileDialogTest, TheListTakingTheFocusPutsItsHighlightedEntryIntoTheNameLine) {
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog("*.txt");
  Type("typed.txt");
  Keys({kbTab});
  Then([d] { EXPECT_EQ(d->FileName->Data, "f1.txt"); });
  // Back in the name line and into the list again, after the list's highlight moved.
  Keys({kbDown, kbDown, kbShiftTab});
  Then([d] { EXPECT_EQ(d->FileName->Data, "f3.txt"); });
  Type("other.txt");
  // The highlight stays on f3.txt during this step, so a refresh tied only to the highlight moving
  // would leave other.txt in the name line. Taking the focus has to be enough.
  Keys({kbTab});
  Then([d] { EXPECT_EQ(d->FileName->Data, "f3.txt"); });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.bytes), cmFileOpen);
  EXPECT_EQ(rec.Text(), tree.Path("f3.txt"));
}

TEST_F(FileDialogTest, RefusesWhatIsNotThere) {
  struct Case {
    const char* typed;
    std::uint16_t options;
    const char* message;
  } cases[] = {
      {"nodir/x.txt", fdOpenButton, "Invalid drive or directory"},
      {"nodir/*.txt", fdOpenButton, "Invalid drive or directory"},
      {"f1.txt/x", fdOKButton, "Invalid drive or directory"},
  };
  // The cases cover a file and a pattern below a missing directory, and a plain file used as a
  // directory. The last uses the OK button, where a new name is allowed but its directory must
  // still exist.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FileNameRecord rec("PUBLIC");
    auto* d = new TFileDialog(tree.Path("*.txt"), "Open a file", "~N~ame", c.options, 100);
    Type(c.typed);
    Keys({kbEnter});
    Then([&] { EXPECT_TRUE(OnScreen(c.message)); });
    Keys({kbEnter});  // closes the message; the dialog stays with its listing
    Then([&, d] {
      EXPECT_FALSE(OnScreen(c.message));
      EXPECT_EQ(d->Directory(), tree.Root() + "/");
      // 12 is the full *.txt listing, so the refused input has not disturbed it.
      EXPECT_EQ(d->FileList->Range, 12);
    });
    Keys({kbEsc});
    EXPECT_EQ(Run(d, rec.bytes), cmCancel);
    EXPECT_EQ(rec.Text(), "PUBLIC");
  }
}

TEST_F(FileDialogTest, SaveDialogTakesANewName) {
  FileNameRecord rec("");
  // With fdOKButton the run ends in cmOK rather than cmFileOpen, and new.txt need not exist. The
  // record receives the full path, while history list 101 keeps the text as typed.
  auto* d = new TFileDialog(tree.Path("*.txt"), "Save file as", "~N~ame", fdOKButton, 101);
  Type("sub/new.txt");
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.bytes), cmOK);
  EXPECT_EQ(rec.Text(), tree.Path("sub/new.txt"));
  EXPECT_EQ(HistoryStr(101, 0), "sub/new.txt");
}

TEST_F(FileDialogTest, NameTooLongForTheRecordIsRefused) {
  // Typed, it fits the name line; as a full path it is longer than any name kept.
  const std::string deep = std::string(115, 'd') + "/" + std::string(115, 'e');
  // The relative part is 115 + 1 + 115 + 6 = 237 characters, and the tree's root adds the rest. If
  // a short root left the path within the limit, the test would prove nothing, so it stops here.
  ASSERT_GT(tree.Path(deep + "/x.txt").size(), fileNameMax);
  tree.File(deep + "/x.txt");
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog("*.txt");
  Type(deep + "/x.txt");
  Keys({kbEnter});
  Then([&] { EXPECT_TRUE(OnScreen("File name too long")); });
  // Enter closes the message and Esc then cancels the dialog that stayed open behind it.
  Keys({kbEnter, kbEsc});
  EXPECT_EQ(Run(d, rec.bytes), cmCancel);
  EXPECT_EQ(rec.Text(), "PUBLIC");
}

TEST_F(FileDialogTest, UnreadableDirectoryShowsEmptyListAndAMessage) {
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog("gone/*.txt");
  // The message comes up on opening, before any input. Range is 0, so not even "../" is listed.
  Then([&] {
    EXPECT_TRUE(OnScreen("Invalid drive or directory"));
    EXPECT_EQ(d->FileList->Range, 0);
  });
  Keys({kbEnter});
  Then([&] { EXPECT_EQ(Cell(0, 0), "<empty>"); });
  // From there the user can still go somewhere real.
  Type(tree.Path("sub/inner.txt"));
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.bytes), cmFileOpen);
  EXPECT_EQ(rec.Text(), tree.Path("sub/inner.txt"));
}

TEST_F(FileDialogTest, LargeDirectoryListsEveryFile) {
  TempTree big;
  for (int i = 0; i < 1200; ++i) big.File(std::string("n").append(std::to_string(10000 + i)));
  FileNameRecord rec("PUBLIC");
  auto* d = new TFileDialog(big.Path("*"), "Open a file", "~N~ame", fdOpenButton, 100);
  // Checked before Run, so the constructor must already have read the directory: 1200 files and
  // "../".
  EXPECT_EQ(d->FileList->Range, 1201);
  // Ctrl-PgDn goes to the last entry, "../", and one step up is the last file, 10000 + 1199.
  Keys({kbTab, kbCtrlPgDn, kbUp});
  Then([&] {
    ASSERT_NE(d->FileList->FocusedEntry(), nullptr);
    EXPECT_EQ(d->FileList->FocusedEntry()->Name, "n11199");
    EXPECT_EQ(d->FileName->Data, "n11199");
    EXPECT_NE(Row(kInfoY + 1).find("n11199"), std::string::npos);
  });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.bytes), cmFileOpen);
  EXPECT_EQ(rec.Text(), big.Path("n11199"));
}

}  // namespace

namespace {

// Sees the commands that no control of its dialog took.
class CommandSpy : public TView {
 public:
  // The empty rectangle keeps the spy off the screen. ofPostProcess hands it commands after the
  // focused control has had its turn, and it leaves each event uncleared so that the dialog still
  // acts on it.
  explicit CommandSpy(std::vector<std::uint16_t>& seen) : TView(TRect(0, 0, 0, 0)), seen_(seen) {
    Options |= ofPostProcess;
  }
  void HandleEvent(TEvent& event) override {
    if (event.what == evCommand) seen_.push_back(event.message.command);
  }

 private:
  // Held by reference, so the vector must outlive the dialog the spy is inserted into; the test
  // declares it before making the dialog.
  std::vector<std::uint16_t>& seen_;
};

TEST_F(FileDialogTest, HelpButtonsSendTheHelpCommand) {
  const struct {
    const char* what;
    std::function<TDialog*()> make;
    TPoint help;  // the button's face on the screen
  } cases[] = {
      {"file dialog", [this] { return OpenDialog("*.txt"); }, {kLeft + 40, kTop + 9}},
      {"change-directory dialog",
       [] { return new TChDirDialog(cdHelpButton, 101); },
       {16 + 39, 3 + 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint16_t> seen;
    TDialog* d = c.make();
    d->Insert(new CommandSpy(seen));
    // Finding the label first shows that the click position really is on the Help button;
    // otherwise a moved button would look like a missing command.
    Then([&] { EXPECT_NE(Row(c.help.y, c.help.x - 3, 8).find("Help"), std::string::npos); });
    Click(c.help);
    // The comparison is with the whole vector, so exactly one command may have got through by now.
    // Esc comes later and cannot add to it.
    Then([&] { EXPECT_EQ(seen, std::vector<std::uint16_t>{cmHelp}); });
    Keys({kbEsc});
    EXPECT_EQ(Run(d, nullptr), cmCancel);
  }
}

}  // namespace
