// Loading and saving text files: limits, backups, permissions, links, and failures that
// must leave the file and its backup as they were.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/editors/editors_const.h"
#include "platform/editors/text_file.h"
#include "tests/support/scratch_dir.h"

namespace {

using TLoad = TTextFile::TLoad;
using TSave = TTextFile::TSave;

// Runs body in a child process and gives back how it ended (its wait status).
template <class Body>
int InChild(Body body) {
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The ids of a user without any privilege, for tests that run as root.
constexpr uid_t kNobody = 65534;

class TextFileTest : public ::testing::Test {
 protected:
  void TearDown() override { TTextFile::SetFaultHooks({}); }
  ScratchDir dir;
};

TEST_F(TextFileTest, LoadLimitsAndErrors) {
  dir.Write("limit", std::string(maxEditorTextSize, 'a'));
  dir.Write("over", std::string(maxEditorTextSize + 1, 'a'));
  mkdir(dir.File("sub").c_str(), 0700);
  struct Case {
    const char* name;
    TLoad expected;
  } cases[] = {{"limit", TLoad::ok}, {"over", TLoad::tooLarge}, {"missing", TLoad::readError},
               {"sub", TLoad::readError}};
  for (const Case& c : cases) {
    std::string bytes = "untouched";
    EXPECT_EQ(TTextFile::Load(dir.File(c.name), maxEditorTextSize, bytes), c.expected) << c.name;
    if (c.expected == TLoad::ok) EXPECT_EQ(bytes.size(), maxEditorTextSize);
    else EXPECT_EQ(bytes, "untouched") << c.name;
  }
}

TEST_F(TextFileTest, BinaryBytesRoundTripExactly) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  all += std::string("\r\n\n\r\0\0", 6);
  dir.Write("bin", all);
  std::string bytes;
  ASSERT_EQ(TTextFile::Load(dir.File("bin"), maxEditorTextSize, bytes), TLoad::ok);
  EXPECT_EQ(bytes, all);
  ASSERT_EQ(TTextFile::Save(dir.File("bin"), bytes, false), TSave::ok);
  EXPECT_EQ(dir.Read("bin"), all);
}

TEST(TextFileNames, BackupNameTable) {
  struct Case {
    const char* path;
    const char* backup;
  } cases[] = {{"/d/FILE.TXT", "/d/FILE.BAK"}, {"/d/README", "/d/README.BAK"},
               {"/d.x/notes", "/d.x/notes.BAK"}, {"a.tar.gz", "a.tar.BAK"},
               {"/d/.profile", "/d/.profile.BAK"}, {"/d/OLD.BAK", "/d/OLD.BAK"}};
  for (const Case& c : cases) EXPECT_EQ(TTextFile::BackupName(c.path), c.backup) << c.path;
}

TEST_F(TextFileTest, SaveKeepsTheOldFileAsBackupReplacingAnOlderOne) {
  dir.Write("FILE.TXT", "old");
  dir.Write("FILE.BAK", "older");
  chmod(dir.File("FILE.TXT").c_str(), 0640);
  ASSERT_EQ(TTextFile::Save(dir.File("FILE.TXT"), "new", true), TSave::ok);
  EXPECT_EQ(dir.Read("FILE.TXT"), "new");
  EXPECT_EQ(dir.Read("FILE.BAK"), "old");
  struct stat st{};
  ASSERT_EQ(stat(dir.File("FILE.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"FILE.TXT", "FILE.BAK"}));
}

TEST_F(TextFileTest, SaveWithoutBackupsOrOfANewFileMakesNoBackup) {
  dir.Write("a.txt", "old");
  ASSERT_EQ(TTextFile::Save(dir.File("a.txt"), "new", false), TSave::ok);
  ASSERT_EQ(TTextFile::Save(dir.File("b.txt"), "fresh", true), TSave::ok);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.txt", "b.txt"}));
  mode_t mask = umask(0);
  umask(mask);
  struct stat st{};
  ASSERT_EQ(stat(dir.File("b.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST_F(TextFileTest, ABackupFileIsSavedWithoutBackingUpOntoItself) {
  dir.Write("OLD.BAK", "one");
  ASSERT_EQ(TTextFile::Save(dir.File("OLD.BAK"), "two", true), TSave::ok);
  EXPECT_EQ(dir.Read("OLD.BAK"), "two");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"OLD.BAK"}));
}

TEST_F(TextFileTest, SavingThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
  mkdir(dir.File("real").c_str(), 0700);
  dir.Write("real/doc.txt", "old");
  ASSERT_EQ(symlink("real/doc.txt", dir.File("link.txt").c_str()), 0);
  ASSERT_EQ(TTextFile::Save(dir.File("link.txt"), "new", true), TSave::ok);
  struct stat st{};
  ASSERT_EQ(lstat(dir.File("link.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.Read("real/doc.txt"), "new");
  EXPECT_EQ(dir.Read("real/doc.BAK"), "old");
  EXPECT_FALSE(dir.Exists("link.BAK"));
}

TEST_F(TextFileTest, CreationFailureLeavesTheFileUntouched) {
  dir.Write("f.txt", "old");
  if (geteuid() != 0) {
    // A directory the user cannot write to.
    chmod(dir.Path().c_str(), 0555);
    EXPECT_EQ(TTextFile::Save(dir.File("f.txt"), "new", true), TSave::createError);
    chmod(dir.Path().c_str(), 0700);
  } else {
    // Root writes anywhere: make the creation itself fail.
    TTextFile::SetFaultHooks({.failCreate = [] { return true; }});
    EXPECT_EQ(TTextFile::Save(dir.File("f.txt"), "new", true), TSave::createError);
    TTextFile::SetFaultHooks({});
  }
  EXPECT_EQ(dir.Read("f.txt"), "old");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt"}));
  // A directory that is a regular file fails for everyone, root included.
  EXPECT_EQ(TTextFile::Save(dir.File("f.txt") + "/x", "new", true), TSave::createError);
  // So does a name that is a directory.
  mkdir(dir.File("d.txt").c_str(), 0700);
  EXPECT_EQ(TTextFile::Save(dir.File("d.txt"), "new", true), TSave::createError);
}

TEST_F(TextFileTest, WriteFailureAtAnyPointLeavesFileAndBackupUntouched) {
  dir.Write("f.txt", "old text");
  dir.Write("f.BAK", "older text");
  std::string big(50000, 'n');
  for (std::size_t failAt : {std::size_t{0}, std::size_t{1}, std::size_t{40000}}) {
    TTextFile::SetFaultHooks({.failWrite = [failAt](std::size_t offset) { return offset >= failAt; }});
    EXPECT_EQ(TTextFile::Save(dir.File("f.txt"), big, true), TSave::writeError) << failAt;
  }
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  EXPECT_TRUE(dir.Read("f.BAK") == "older text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK"}));
}


TEST_F(TextFileTest, AFileSizeLimitHitMidWriteIsAWriteError) {
  dir.Write("f.txt", "old text");
  dir.Write("f.BAK", "older text");
  int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(TTextFile::Save(dir.File("f.txt"), std::string(60000, 'n'), true) == TSave::writeError ? 0 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  EXPECT_TRUE(dir.Read("f.BAK") == "older text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK"}));
}

TEST_F(TextFileTest, AProgramKilledMidSaveLeavesTheOldFileAndNoTemporaryFile) {
  dir.Write("f.txt", "old text");
  int status = InChild([&] {
    TTextFile::SetFaultHooks({.failWrite = [](std::size_t offset) {
                                if (offset > 0) raise(SIGKILL);
                                return false;
                              }});
    std::string text(1 << 20, 'n');
    (void)TTextFile::Save(dir.File("f.txt"), text, true);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save ran to its end before the kill";
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt"}));
}

TEST_F(TextFileTest, AFileTheUserMayNotWriteIsRefusedAndKeptWithItsOwner) {
  dir.Write("ro.txt", "old text");
  chmod(dir.File("ro.txt").c_str(), 0444);
  struct stat before{};
  ASSERT_EQ(stat(dir.File("ro.txt").c_str(), &before), 0);
  // The directory may be written; only the file's own permission forbids the save. Root
  // may write any file, so the save is tried as a user without privileges.
  chmod(dir.Path().c_str(), 0777);
  int status = InChild([&] {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(TTextFile::Save(dir.File("ro.txt"), "new", true) == TSave::writeError ? 0 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat after{};
  ASSERT_EQ(stat(dir.File("ro.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_TRUE(dir.Read("ro.txt") == "old text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"ro.txt"}));
}

TEST_F(TextFileTest, TheOldTextIsKeptByACopyWhenRefusedALinkAndTheSaveStopsWhenNeitherWorks) {
  struct Case {
    const char* what;
    bool failLink, failCopy, backupIsDirectory;
    TSave expected;
  } cases[] = {
      {"link refused", true, false, false, TSave::ok},
      {"link and copy refused", true, true, false, TSave::writeError},
      {"backup name a directory", false, false, true, TSave::writeError},
  };
  for (const Case& c : cases) {
    ScratchDir d;
    d.Write("f.txt", "old text");
    chmod(d.File("f.txt").c_str(), 0604);
    if (c.backupIsDirectory) mkdir(d.File("f.BAK").c_str(), 0700);
    else d.Write("f.BAK", "older text");
    TTextFile::SetFaultHooks({.failLink = [&] { return c.failLink; }, .failCopy = [&] { return c.failCopy; }});
    EXPECT_EQ(TTextFile::Save(d.File("f.txt"), "new text", true), c.expected) << c.what;
    EXPECT_EQ(d.Names(), (std::set<std::string>{"f.txt", "f.BAK"})) << c.what;
    const bool saved = c.expected == TSave::ok;
    EXPECT_EQ(d.Read("f.txt"), saved ? "new text" : "old text") << c.what;
    if (!c.backupIsDirectory) {
      EXPECT_EQ(d.Read("f.BAK"), saved ? "old text" : "older text") << c.what;
    }
    struct stat st{};
    if (saved) {
      ASSERT_EQ(stat(d.File("f.BAK").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0604u);
    }
  }
}

TEST_F(TextFileTest, WhatASaveKilledAtTheRenamesLeftIsGoneAfterTheNextSave) {
  dir.Write("f.txt", "old text");
  int status = InChild([&] {
    TTextFile::SetFaultHooks({.beforeRename = [] { raise(SIGKILL); }});
    (void)TTextFile::Save(dir.File("f.txt"), "lost", true);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  ASSERT_GT(dir.Names().size(), 1u) << "the kill came where nothing hidden exists";
  // A save running in another process (pid 1 lives as long as the system) keeps its files.
  dir.Write(".f.txt.1-0.sav", "in flight");
  dir.Write(".f.txt.old", "the user's own");
  ASSERT_EQ(TTextFile::Save(dir.File("f.txt"), "new text", true), TSave::ok);
  EXPECT_EQ(dir.Names(),
            (std::set<std::string>{"f.txt", "f.BAK", ".f.txt.1-0.sav", ".f.txt.old"}));
  EXPECT_TRUE(dir.Read("f.txt") == "new text");
  EXPECT_TRUE(dir.Read("f.BAK") == "old text");
}

}  // namespace
