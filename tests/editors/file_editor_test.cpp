// File editors: loading, saving with backups, failures reported and the text kept
// modified, and the questions before a modified text is closed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/keys.h"
#include "platform/editors/emergency_save.h"
#include "platform/editors/text_file.h"
#include "runtime/paths.h"
#include "tests/editors/dialog_recorder.h"
#include "tests/support/scratch_dir.h"

namespace {

class FileEditorTest : public EditorTest {
 protected:
  void TearDown() override { TTextFile::SetFaultHooks({}); }
  ScratchDir dir;
};

TEST_F(FileEditorTest, AFileThatCannotBeReadGivesNoWindow) {
  EXPECT_EQ(Open(dir.File("missing.txt")), nullptr);
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edReadError});
  EXPECT_EQ(Dialogs().calls[0].name, dir.File("missing.txt"));
}

TEST_F(FileEditorTest, TheSizeLimitIsExact) {
  // Above the 16-bit sizes of old, lowered from the real cap to keep the files small.
  EditorTextCap = 70000;
  dir.Write("limit.txt", std::string(EditorTextCap, 'a'));
  dir.Write("over.txt", std::string(EditorTextCap + 1, 'a'));
  TEditWindow* w = Open(dir.File("limit.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->Text().Length(), EditorTextCap);
  EXPECT_TRUE(Dialogs().calls.empty());
  EXPECT_EQ(Open(dir.File("over.txt")), nullptr);
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edOutOfMemory});
}

TEST_F(FileEditorTest, ANameIsExpandedToAFullPath) {
  dir.Write("rel.txt", "x");
  std::string cwd = runtime::CurrentDir();
  ASSERT_EQ(chdir(dir.Path().c_str()), 0);
  // "sub" is never created, so the name has to be shortened as text: "sub/.." cancels out without
  // the disk being asked about it.
  TEditWindow* w = Open("./sub/../rel.txt");
  // Goes back before the ASSERT on the window, which could otherwise leave the process inside a
  // scratch directory that is about to be removed.
  ASSERT_EQ(chdir(cwd.c_str()), 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->FileName, dir.File("rel.txt"));
  EXPECT_EQ(w->GetTitle(80), dir.File("rel.txt"));
  // The limit of 10 includes the dots: three of them and the seven characters of "rel.txt" fill it
  // exactly.
  EXPECT_EQ(w->GetTitle(10), "...rel.txt");
}

TEST_F(FileEditorTest, LongPathsAreKeptWholeAndTooLongOnesRefused) {
  std::string sub = "a_directory_with_a_rather_long_name";
  mkdir(dir.File(sub).c_str(), 0700);
  mkdir(dir.File(sub + "/" + sub).c_str(), 0700);
  std::string name = sub + "/" + sub + "/notes.txt";
  dir.Write(name, "deep");
  // Guards the test itself. The part below the scratch directory is already 35 + 1 + 35 + 1 + 9 =
  // 81 characters, so this holds wherever that directory lies.
  ASSERT_GT(dir.File(name).size(), 79u);
  TEditWindow* w = Open(dir.File(name));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->FileName, dir.File(name));
  SendText("x");
  ASSERT_TRUE(w->Editor->Save());
  EXPECT_EQ(dir.Read(name), "xdeep");
  // One name of 260 characters is longer than the 255 bytes common file systems allow for a single
  // component. The refusal is reported like a missing file.
  std::string tooLong = dir.File(std::string(260, 'n'));
  EXPECT_EQ(Open(tooLong), nullptr);
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edReadError});
}

// Paths as long as the system allows: opened, saved and named in messages (by their end,
// where the file's name is, when the message's length byte cannot carry them); a longer
// one is refused with the message for a file that cannot be read.
TEST_F(FileEditorTest, PathsUpToTheSystemsLimitOpenAndSave) {
  std::string sub;
  for (int depth = 0; depth < 3; ++depth) {
    sub += std::string(200, static_cast<char>('a' + depth)) + "/";
    ASSERT_EQ(mkdir(dir.File(sub).c_str(), 0700), 0);
  }
  const std::string name = sub + "notes.txt";
  dir.Write(name, "deep");
  ASSERT_GT(dir.File(name).size(), 600u);
  TEditWindow* w = Open(dir.File(name));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Editor->FileName, dir.File(name));
  SendText("x");
  ASSERT_TRUE(w->Editor->Save());
  EXPECT_EQ(dir.Read(name), "xdeep");
  EXPECT_TRUE(Dialogs().calls.empty());
  // Save as does not offer the name cut to what its dialog holds.
  Dialogs().answers = {cmCancel};
  EXPECT_FALSE(w->Editor->SaveAs());
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edSaveAs});
  EXPECT_EQ(Dialogs().calls[0].name, "");
  const std::string beyond = dir.File(sub) + std::string(PATH_MAX, 'n');
  Dialogs() = DialogRecorder();
  EXPECT_EQ(Open(beyond), nullptr);
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edReadError});
  EXPECT_EQ(Dialogs().calls[0].name.size(), 255u);
  EXPECT_EQ(Dialogs().calls[0].name.substr(0, 3), "...");
}

TEST_F(FileEditorTest, SavingKeepsLineEndsBytesAndTheBackup) {
  struct Case {
    const char* name;
    std::string before;
    // Enter takes the line end the file already uses: CR LF in dos.txt, LF in unix.txt. The CR in
    // bin.dat has no LF after it, so it sets no CR LF style and Enter adds one byte, making five
    // bytes six. The explicit lengths keep the leading NUL from ending the string.
    std::string after;  // after Enter at the very start
  } cases[] = {
      {"dos.txt", "one\r\ntwo\r\n", "\r\none\r\ntwo\r\n"},
      {"unix.txt", "one\ntwo\n", "\none\ntwo\n"},
      {"bin.dat", std::string("\0\x01\xFF\r\x1A", 5), std::string("\n\0\x01\xFF\r\x1A", 6)},
  };
  for (const Case& c : cases) {
    dir.Write(c.name, c.before);
    TEditWindow* w = Open(dir.File(c.name));
    ASSERT_NE(w, nullptr) << c.name;
    SendKey(kbEnter);
    EXPECT_TRUE(w->Editor->Modified());
    SendCommand(cmSave);
    EXPECT_FALSE(w->Editor->Modified());
    EXPECT_TRUE(dir.Read(c.name) == c.after) << c.name;
    // BackupName is given a full path and dir.Read wants a name inside the scratch directory, so
    // the directory and its slash are cut off.
    std::string bak = TTextFile::BackupName(dir.File(c.name)).substr(dir.Path().size() + 1);
    EXPECT_TRUE(dir.Read(bak) == c.before) << c.name;
  }
  EXPECT_TRUE(Dialogs().calls.empty());
}

TEST_F(FileEditorTest, WithoutTheBackupFlagNoBackupIsMade) {
  dir.Write("a.txt", "old");
  EditorFlags = efPromptOnReplace;
  TEditWindow* w = Open(dir.File("a.txt"));
  SendText("new ");
  ASSERT_TRUE(w->Editor->Save());
  EXPECT_EQ(dir.Read("a.txt"), "new old");
  // Comparing the whole listing catches a leftover temporary file as well as a backup.
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.txt"}));
}

TEST_F(FileEditorTest, SavingAnUntitledTextAsksForAName) {
  TEditWindow* w = Open();
  SendText("fresh");
  Dialogs().answers = {cmOK};
  Dialogs().saveAsName = dir.File("NEW.TXT");
  SendCommand(cmSave);
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edSaveAs});
  EXPECT_EQ(Dialogs().calls[0].name, "");
  EXPECT_EQ(dir.Read("NEW.TXT"), "fresh");
  EXPECT_EQ(w->Editor->FileName, dir.File("NEW.TXT"));
  EXPECT_EQ(w->GetTitle(80), dir.File("NEW.TXT"));
  // Save as offers the present name; cancelling saves nothing.
  SendText("!");
  // The one queued cmOK has been used, and the test relies on a dialog without an answer counting
  // as cancelled.
  SendCommand(cmSaveAs);
  EXPECT_EQ(Dialogs().calls[1].name, dir.File("NEW.TXT"));
  EXPECT_EQ(dir.Read("NEW.TXT"), "fresh");
  EXPECT_TRUE(w->Editor->Modified());
}

TEST_F(FileEditorTest, AFailedSaveAsKeepsTheEarlierNameAndTitle) {
  dir.Write("f.txt", "old");
  const std::string nowhere = dir.File("no/such/dir/g.txt");
  struct Case {
    std::string file;  // empty: untitled
  } cases[] = {{dir.File("f.txt")}, {""}};
  for (const Case& c : cases) {
    Dialogs().calls.clear();
    TEditWindow* w = Open(c.file);
    ASSERT_NE(w, nullptr);
    const std::string title = w->GetTitle(80);
    SendText("new ");
    // Two answers for two dialogs: the first accepts the name, the second dismisses the report
    // that the file could not be created.
    Dialogs().answers = {cmOK, cmOK};
    Dialogs().saveAsName = nowhere;
    EXPECT_FALSE(w->Editor->SaveAs());
    ASSERT_EQ(Dialogs().Codes(), (std::vector<int>{edSaveAs, edCreateError}));
    EXPECT_EQ(Dialogs().calls[1].name, nowhere);
    // The report names the new path, but the editor takes that name over only after a successful
    // save. For the untitled round this compares with "".
    EXPECT_EQ(w->Editor->FileName, c.file);
    EXPECT_EQ(w->GetTitle(80), title);
    EXPECT_TRUE(w->Editor->Modified());
    // F2 saves where the text came from (or asks again for an untitled one).
    Dialogs().calls.clear();
    // Needed only in the untitled round. With a named file no dialog may open, and the answer
    // stays unused.
    Dialogs().answers = {cmCancel};
    SendCommand(cmSave);
    if (c.file.empty()) {
      EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edSaveAs});
    } else {
      EXPECT_TRUE(Dialogs().calls.empty());
      EXPECT_EQ(dir.Read("f.txt"), "new old");
    }
  }
}

TEST_F(FileEditorTest, CreationFailureIsReportedAndTheTextStaysModified) {
  dir.Write("f.txt", "old");
  TEditWindow* w = Open(dir.File("f.txt"));
  SendText("new ");
  // Without write permission on the directory no new entry can be made, though f.txt itself
  // remains writable. The expected failure therefore depends on saving through a new file, not by
  // overwriting f.txt in place.
  if (geteuid() != 0) {
    chmod(dir.Path().c_str(), 0555);
  } else {
    // Root may write into any directory: make the creation fail at the seam instead.
    TTextFile::SetFaultHooks({.failCreate = [] { return true; }});
  }
  EXPECT_FALSE(w->Editor->Save());
  // Restored before the first ASSERT, so the scratch directory can be emptied even if the test
  // stops there.
  chmod(dir.Path().c_str(), 0700);
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edCreateError});
  EXPECT_EQ(Dialogs().calls[0].name, dir.File("f.txt"));
  EXPECT_TRUE(w->Editor->Modified());
  EXPECT_EQ(dir.Read("f.txt"), "old");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt"}));
}

TEST_F(FileEditorTest, WriteFailureIsReportedAndFileAndBackupStayAsTheyWere) {
  dir.Write("f.txt", "old");
  // An earlier backup exists so that the test can tell whether a failed save has already replaced
  // it with "old".
  dir.Write("f.BAK", "older");
  TEditWindow* w = Open(dir.File("f.txt"));
  SendText("new ");
  TTextFile::SetFaultHooks({.failWrite = [](std::size_t) { return true; }});
  EXPECT_FALSE(w->Editor->Save());
  ASSERT_EQ(Dialogs().Codes(), std::vector<int>{edWriteError});
  EXPECT_TRUE(w->Editor->Modified());
  EXPECT_EQ(dir.Read("f.txt"), "old");
  EXPECT_EQ(dir.Read("f.BAK"), "older");
  // Once the disk is well again the same text saves.
  TTextFile::SetFaultHooks({});
  EXPECT_TRUE(w->Editor->Save());
  EXPECT_EQ(dir.Read("f.txt"), "new old");
}

TEST_F(FileEditorTest, ClosingAModifiedTextAsks) {
  struct Case {
    bool named;
    std::vector<std::uint16_t> answers;
    bool closes;
    std::vector<int> codes;
    const char* onDisk;  // what f.txt then holds
  } cases[] = {
      {true, {cmYes}, true, {edSaveModify}, "xold"},
      {true, {cmNo}, true, {edSaveModify}, "old"},
      {true, {cmCancel}, false, {edSaveModify}, "old"},
      // f.txt exists: saving the untitled text over it asks first.
      {false, {cmYes, cmOK, cmYes}, true, {edSaveUntitled, edSaveAs, edReplaceFile}, "x"},
      {false, {cmYes, cmOK, cmNo}, false, {edSaveUntitled, edSaveAs, edReplaceFile}, "old"},
      {false, {cmYes, cmCancel}, false, {edSaveUntitled, edSaveAs}, "old"},
      {false, {cmNo}, true, {edSaveUntitled}, "old"},
  };
  for (const Case& c : cases) {
    dir.Write("f.txt", "old");
    TEditWindow* w = c.named ? Open(dir.File("f.txt")) : Open();
    SendText("x");
    Dialogs() = DialogRecorder();
    Dialogs().answers.assign(c.answers.begin(), c.answers.end());
    Dialogs().saveAsName = dir.File("f.txt");
    EXPECT_EQ(w->Valid(cmClose), c.closes);
    EXPECT_EQ(Dialogs().Codes(), c.codes);
    if (c.named) {
      EXPECT_EQ(Dialogs().calls[0].name, dir.File("f.txt"));
    }
    EXPECT_EQ(dir.Read("f.txt"), c.onDisk);
    // Once answered, closing does not ask again.
    if (c.closes) {
      EXPECT_TRUE(w->Valid(cmQuit));
      EXPECT_EQ(Dialogs().Codes(), c.codes);
    }
    delete w;
  }
}

// Quitting, or closing the whole desktop as a restore does, asks every modified window in
// turn; No gives a window up only if the whole round goes through.
TEST_F(FileEditorTest, ARoundStoppedByCancelKeepsEveryTextModifiedAndAsksAgain) {
  for (std::uint16_t command : {cmQuit, cmClose}) {
    SCOPED_TRACE(command);
    dir.Write("a.txt", "a");
    dir.Write("b.txt", "b");
    TEditWindow* a = Open(dir.File("a.txt"));
    SendText("x");
    // Opened last, so this window is in front: it receives the "y" and is the first to be asked.
    TEditWindow* b = Open(dir.File("b.txt"));
    SendText("y");
    TGroup* round = command == cmQuit ? static_cast<TGroup*>(&App()) : DeskTop;
    Dialogs() = DialogRecorder();
    // No for b.txt, then Cancel for a.txt. If the No took effect at once, b would no longer count
    // as modified and a later round would silently lose "yb".
    Dialogs().answers = {cmNo, cmCancel};
    EXPECT_FALSE(round->Valid(command));
    ASSERT_EQ(Dialogs().calls.size(), 2u);
    EXPECT_EQ(Dialogs().calls[0].name, dir.File("b.txt"));
    for (TEditWindow* w : {a, b}) {
      EXPECT_TRUE(w->Editor->Modified());
      EXPECT_EQ(w->Editor->Text().Copy(0, 2), w == a ? "xa" : "yb");
    }

    Dialogs() = DialogRecorder();
    Dialogs().answers = {cmNo, cmNo};
    EXPECT_TRUE(round->Valid(command));
    EXPECT_EQ(Dialogs().calls.size(), 2u);
    // Once the round has gone through, closing each window does not ask a second time.
    for (TEditWindow* w : {a, b}) Message(w, evCommand, cmClose, nullptr);
    EXPECT_EQ(Dialogs().calls.size(), 2u);
    RunApp();
    EXPECT_EQ(DeskTop->First(), DeskTop->Background);
    EXPECT_EQ(dir.Read("a.txt"), "a");
    EXPECT_EQ(dir.Read("b.txt"), "b");
  }
}

TEST_F(FileEditorTest, WorkAfterANoIsAskedAboutAgain) {
  dir.Write("f.txt", "old");
  TEditWindow* w = Open(dir.File("f.txt"));
  SendText("x");
  Dialogs().answers = {cmNo};
  EXPECT_TRUE(w->Valid(cmClose));
  SendText("y");
  // No answer is queued, so a question now ends as a cancel. False therefore shows that typing "y"
  // withdrew the earlier No.
  EXPECT_FALSE(w->Valid(cmClose));
  EXPECT_EQ(Dialogs().Codes(), (std::vector<int>{edSaveModify, edSaveModify}));
  EXPECT_TRUE(w->Editor->Modified());
}

TEST_F(FileEditorTest, AnUnmodifiedTextClosesWithoutAQuestion) {
  dir.Write("f.txt", "old");
  TEditWindow* w = Open(dir.File("f.txt"));
  SendText("x");
  // Undoing the only edit brings back the loaded text, and Modified follows that instead of
  // remembering that a key was pressed.
  SendKey(kbCtrlU);
  EXPECT_FALSE(w->Editor->Modified());
  EXPECT_TRUE(w->Valid(cmClose));
  EXPECT_TRUE(Dialogs().calls.empty());
}

// A hang-up while the file's own directory takes no new file (here: removed since; also a
// directory not the user's to write, or a full disk) must not lose the text.
TEST_F(FileEditorTest, AnEmergencySaveThatCannotGoBesideTheFileGoesElsewhere) {
  struct Case {
    const char* what;
    bool currentDirGone;
    const char* expectedIn;  // "here" or "home"
  } cases[] = {
      {"into the current directory", false, "here"},
      {"the current directory gone too: into the home directory", true, "home"},
  };
  const std::string cwd = runtime::CurrentDir();
  const char* home = std::getenv("HOME");
  const std::optional<std::string> oldHome = home ? std::optional<std::string>(home) : std::nullopt;
  for (const Case& c : cases) {
    ScratchDir d;
    mkdir(d.File("gone").c_str(), 0700);
    mkdir(d.File("here").c_str(), 0700);
    mkdir(d.File("home").c_str(), 0700);
    d.Write("gone/f.txt", "old");
    TEditWindow* w = Open(d.File("gone/f.txt"));
    ASSERT_NE(w, nullptr);
    SendText("new ");
    unlink(d.File("gone/f.txt").c_str());
    rmdir(d.File("gone").c_str());
    ASSERT_EQ(chdir(d.File("here").c_str()), 0);
    if (c.currentDirGone) rmdir(d.File("here").c_str());
    setenv("HOME", d.File("home").c_str(), 1);
    const std::vector<TSavedAside> saved = SaveModifiedAside(*DeskTop, "untitled.save");
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    if (oldHome)
      setenv("HOME", oldHome->c_str(), 1);
    else
      unsetenv("HOME");  // not set to "", which is another home
    ASSERT_EQ(saved.size(), 1u) << c.what;
    const std::string expected = std::string(c.expectedIn) + "/f.txt.save";
    EXPECT_EQ(saved[0].savedAs, c.currentDirGone ? d.File(expected) : "f.txt.save") << c.what;
    EXPECT_EQ(d.Read(expected), "new old") << c.what;
    Dialogs().answers = {cmNo};
    w->Close();
  }
}

// A name of 251 to 255 bytes has no room for ".save" (nor a long one for ".save.1"): the
// text goes to the short name beside it instead, by the same numbering.
TEST_F(FileEditorTest, AnEmergencySaveOfALongNameFallsBackToTheShortName) {
  struct Case {
    std::size_t length;
    std::vector<std::string> existing;
    std::string expected;  // "" for NAME.save itself
  } cases[] = {
      {251, {}, "untitled.save"},
      {255, {"untitled.save"}, "untitled.save.1"},
      {250, {}, ""},                           // NAME.save is 255 bytes: it fits
      {250, {"@NAME.save"}, "untitled.save"},  // NAME.save.1 does not
  };
  for (const Case& c : cases) {
    ScratchDir d;
    const std::string base(c.length, 'n');
    d.Write("short.txt", "old");
    TEditWindow* w = Open(d.File("short.txt"));
    ASSERT_NE(w, nullptr);
    SendText("new ");
    w->Editor->FileName = d.File(base);  // a name of the length, in a directory of any length
    for (const std::string& name : c.existing)
      d.Write(name == "@NAME.save" ? base + ".save" : name, "earlier");
    const std::vector<TSavedAside> saved = SaveModifiedAside(*DeskTop, d.File("untitled.save"));
    ASSERT_EQ(saved.size(), 1u) << c.length;
    const std::string expected = c.expected.empty() ? base + ".save" : c.expected;
    EXPECT_EQ(saved[0].savedAs, d.File(expected)) << c.length;
    EXPECT_EQ(d.Read(expected), "new old") << c.length;
    Dialogs().answers = {cmNo};
    w->Close();
  }
}

}  // namespace
