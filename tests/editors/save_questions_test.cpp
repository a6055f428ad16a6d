// The questions before a save would replace what the user has not seen: a file changed on
// disk since it was loaded or saved here (by another program, another window, a second
// instance), a name that now leads to another file, and Save as onto another existing file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/editors/text_file.h"
#include "tests/editors/dialog_recorder.h"
#include "tests/support/scratch_dir.h"

namespace {

class SaveQuestionsTest : public EditorTest {
 protected:
  void TearDown() override { TTextFile::SetFaultHooks({}); }
  // f.txt in d opened and edited ("new " typed before its text).
  TEditWindow* EditedIn(const ScratchDir& d) {
    d.Write("f.txt", "old");
    TEditWindow* w = Open(d.File("f.txt"));
    EXPECT_NE(w, nullptr);
    SendText("new ");
    return w;
  }
  TFileEditor* Edited() {
    TEditWindow* w = EditedIn(dir);
    return w ? w->Editor : nullptr;
  }
  ScratchDir dir;
};

TEST_F(SaveQuestionsTest, ASaveOverAFileChangedOnDiskAsksAndNoSavesNothing) {
  struct Case {
    const char* what;
    void (*change)(const ScratchDir&);
  };
  const Case changes[] = {
      {"another program rewrote it",
       [](const ScratchDir& d) { d.Write("f.txt", "theirs, and longer"); }},
      {"another program replaced it by a new file",
       [](const ScratchDir& d) {
         d.Write("g.txt", "old");
         ASSERT_EQ(rename(d.File("g.txt").c_str(), d.File("f.txt").c_str()), 0);
       }},
      {"the name now leads elsewhere",
       [](const ScratchDir& d) {
         d.Write("elsewhere.txt", "old");
         ASSERT_EQ(unlink(d.File("f.txt").c_str()), 0);
         ASSERT_EQ(symlink(d.File("elsewhere.txt").c_str(), d.File("f.txt").c_str()), 0);
       }},
  };
  for (const Case& c : changes) {
    for (std::uint16_t answer : {cmNo, cmCancel, cmYes}) {
      SCOPED_TRACE(std::string(c.what) + ", answer " + std::to_string(answer));
      ScratchDir d;
      TEditWindow* w = EditedIn(d);
      ASSERT_NE(w, nullptr);
      TFileEditor* editor = w->Editor;
      c.change(d);
      const std::string theirs = d.Read("f.txt");
      Dialogs() = DialogRecorder();
      Dialogs().answers = {answer};
      EXPECT_EQ(editor->Save(), answer == cmYes);
      ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edChangedOnDisk});
      EXPECT_EQ(Dialogs().calls[0].name, d.File("f.txt"));
      EXPECT_EQ(d.Read("f.txt"), answer == cmYes ? "new old" : theirs);
      EXPECT_EQ(editor->Modified(), answer != cmYes);
      if (answer == cmYes) {
        // Agreed once, the file is this text's again: the next save asks nothing.
        SendText("!");
        Dialogs() = DialogRecorder();
        EXPECT_TRUE(editor->Save());
        EXPECT_TRUE(Dialogs().calls.empty());
      }
      Dialogs().answers = {cmNo};
      w->Close();
    }
  }
}

// Two windows (or two instances) on one file: each save is seen by the other.
TEST_F(SaveQuestionsTest, TheSecondOfTwoEditorsOnOneFileAsksBeforeItOverwritesTheFirstsSave) {
  dir.Write("f.txt", "old");
  TEditWindow* first = Open(dir.File("f.txt"));
  TEditWindow* second = Open(dir.File("f.txt"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->Editor->SetText("first's");
  second->Editor->SetText("second's");
  ASSERT_TRUE(first->Editor->SaveFile());
  EXPECT_TRUE(Dialogs().calls.empty()) << "its own file, unchanged since it was loaded";
  Dialogs().answers = {cmNo};
  EXPECT_FALSE(second->Editor->SaveFile());
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edChangedOnDisk});
  EXPECT_EQ(dir.Read("f.txt"), "first's");
}

TEST_F(SaveQuestionsTest, SaveAsOntoAnotherExistingFileAsksAndNoKeepsItAndTheName) {
  TFileEditor* editor = Edited();
  ASSERT_NE(editor, nullptr);
  dir.Write("other.txt", "someone's");
  for (std::uint16_t answer : {cmNo, cmYes}) {
    Dialogs() = DialogRecorder();
    Dialogs().answers = {cmOK, answer};
    Dialogs().saveAsName = dir.File("other.txt");
    EXPECT_EQ(editor->SaveAs(), answer == cmYes);
    ASSERT_EQ(Dialogs().Codes(), (std::vector<int>{edSaveAs, edReplaceFile}));
    EXPECT_EQ(Dialogs().calls[1].name, dir.File("other.txt"));
    EXPECT_EQ(dir.Read("other.txt"), answer == cmYes ? "new old" : "someone's");
    EXPECT_EQ(editor->FileName, dir.File(answer == cmYes ? "other.txt" : "f.txt"));
  }
  EXPECT_EQ(dir.Read("f.txt"), "old");
  // Its own file, and a name that is free, are saved without a question.
  for (const char* name : {"other.txt", "free.txt"}) {
    SendText("!");
    Dialogs() = DialogRecorder();
    Dialogs().answers = {cmOK};
    Dialogs().saveAsName = dir.File(name);
    EXPECT_TRUE(editor->SaveAs()) << name;
    EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edSaveAs}) << name;
  }
}

// The new text is saved; the old one could not become the backup and is kept beside it.
TEST_F(SaveQuestionsTest, AFailedBackupIsReportedAndTheTextCountsAsSaved) {
  TFileEditor* editor = Edited();
  ASSERT_NE(editor, nullptr);
  TTextFile::SetFaultHooks({.failBackupRename = [] { return true; }});
  EXPECT_TRUE(editor->Save());
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edCreateError});
  EXPECT_EQ(Dialogs().calls[0].name, dir.File("f.BAK"));
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(dir.Read("f.txt"), "new old");
  EXPECT_EQ(dir.Read("f.txt.old"), "old");
}

}  // namespace
