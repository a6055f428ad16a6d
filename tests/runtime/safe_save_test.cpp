// Saving files safely: backups, permissions, links, and failures that must leave the file
// and its backup as they were.
#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "runtime/safe_save.h"
#include "tests/support/scratch_dir.h"

namespace {

using TSave = runtime::TSaveResult;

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
// Another user, whose group the unprivileged user shares.
constexpr uid_t kOwner = 65533;
constexpr gid_t kSharedGroup = 65533;

// In a child: becomes the unprivileged user, a member of the shared group (when root; a
// test run by a user without privileges saves as that user). False when that failed.
bool BecomeGroupMember() {
  if (geteuid() != 0) return true;
  return setgroups(1, &kSharedGroup) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// The file's owner, group, permission bits, inode and link count.
struct TIdentity {
  uid_t uid;
  gid_t gid;
  mode_t mode;
  ino_t ino;
  nlink_t links;
  bool operator==(const TIdentity&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const TIdentity& id) {
    return out << "uid " << id.uid << " gid " << id.gid << " mode " << std::oct << id.mode
               << std::dec << " inode " << id.ino << " links " << id.links;
  }
};
TIdentity IdentityOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_ino, st.st_nlink};
}

class SafeSaveTest : public ::testing::Test {
 protected:
  void TearDown() override { runtime::SetSaveFaultHooks({}); }
  ScratchDir dir;
};

TEST(SafeSaveNames, BackupNameTable) {
  struct Case {
    const char* path;
    const char* backup;
  } cases[] = {{"/d/FILE.TXT", "/d/FILE.BAK"},     {"/d/README", "/d/README.BAK"},
               {"/d.x/notes", "/d.x/notes.BAK"},   {"a.tar.gz", "a.tar.BAK"},
               {"/d/.profile", "/d/.profile.BAK"}, {"/d/OLD.BAK", "/d/OLD.BAK"}};
  for (const Case& c : cases) EXPECT_EQ(runtime::BackupName(c.path), c.backup) << c.path;
}

TEST_F(SafeSaveTest, SaveKeepsTheOldFileAsBackupReplacingAnOlderOne) {
  dir.Write("FILE.TXT", "old");
  dir.Write("FILE.BAK", "older");
  chmod(dir.File("FILE.TXT").c_str(), 0640);
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("FILE.TXT"), "new", true), TSave::ok);
  EXPECT_EQ(dir.Read("FILE.TXT"), "new");
  EXPECT_EQ(dir.Read("FILE.BAK"), "old");
  struct stat st {};
  ASSERT_EQ(stat(dir.File("FILE.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"FILE.TXT", "FILE.BAK"}));
}

TEST_F(SafeSaveTest, SaveWithoutBackupsOrOfANewFileMakesNoBackup) {
  dir.Write("a.txt", "old");
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("a.txt"), "new", false), TSave::ok);
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("b.txt"), "fresh", true), TSave::ok);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.txt", "b.txt"}));
  mode_t mask = umask(0);
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat(dir.File("b.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST_F(SafeSaveTest, ABackupFileIsSavedWithoutBackingUpOntoItself) {
  dir.Write("OLD.BAK", "one");
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("OLD.BAK"), "two", true), TSave::ok);
  EXPECT_EQ(dir.Read("OLD.BAK"), "two");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"OLD.BAK"}));
}

TEST_F(SafeSaveTest, SavingThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
  mkdir(dir.File("real").c_str(), 0700);
  dir.Write("real/doc.txt", "old");
  ASSERT_EQ(symlink("real/doc.txt", dir.File("link.txt").c_str()), 0);
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("link.txt"), "new", true), TSave::ok);
  struct stat st {};
  ASSERT_EQ(lstat(dir.File("link.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.Read("real/doc.txt"), "new");
  EXPECT_EQ(dir.Read("real/doc.BAK"), "old");
  EXPECT_FALSE(dir.Exists("link.BAK"));
}

TEST_F(SafeSaveTest, CreationFailureLeavesTheFileUntouched) {
  dir.Write("f.txt", "old");
  if (geteuid() != 0) {
    // A directory the user cannot write to.
    chmod(dir.Path().c_str(), 0555);
    EXPECT_EQ(runtime::SaveFileSafely(dir.File("f.txt"), "new", true), TSave::createError);
    chmod(dir.Path().c_str(), 0700);
  } else {
    // Root writes anywhere: make the creation itself fail.
    runtime::SetSaveFaultHooks({.failCreate = [] { return true; }});
    EXPECT_EQ(runtime::SaveFileSafely(dir.File("f.txt"), "new", true), TSave::createError);
    runtime::SetSaveFaultHooks({});
  }
  EXPECT_EQ(dir.Read("f.txt"), "old");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt"}));
  // A directory that is a regular file fails for everyone, root included.
  EXPECT_EQ(runtime::SaveFileSafely(dir.File("f.txt") + "/x", "new", true), TSave::createError);
  // So does a name that is a directory.
  mkdir(dir.File("d.txt").c_str(), 0700);
  EXPECT_EQ(runtime::SaveFileSafely(dir.File("d.txt"), "new", true), TSave::createError);
}

TEST_F(SafeSaveTest, WriteFailureAtAnyPointLeavesFileAndBackupUntouched) {
  dir.Write("f.txt", "old text");
  dir.Write("f.BAK", "older text");
  std::string big(50000, 'n');
  for (std::size_t failAt : {std::size_t{0}, std::size_t{1}, std::size_t{40000}}) {
    runtime::SetSaveFaultHooks(
        {.failWrite = [failAt](std::size_t offset) { return offset >= failAt; }});
    EXPECT_EQ(runtime::SaveFileSafely(dir.File("f.txt"), big, true), TSave::writeError) << failAt;
  }
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  EXPECT_TRUE(dir.Read("f.BAK") == "older text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK"}));
}

TEST_F(SafeSaveTest, AFileSizeLimitHitMidWriteIsAWriteError) {
  dir.Write("f.txt", "old text");
  dir.Write("f.BAK", "older text");
  int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(runtime::SaveFileSafely(dir.File("f.txt"), std::string(60000, 'n'), true) ==
                  TSave::writeError
              ? 0
              : 1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  EXPECT_TRUE(dir.Read("f.BAK") == "older text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK"}));
}

TEST_F(SafeSaveTest, AProgramKilledMidSaveLeavesTheOldFileAndNoTemporaryFile) {
  dir.Write("f.txt", "old text");
  int status = InChild([&] {
    runtime::SetSaveFaultHooks({.failWrite = [](std::size_t offset) {
      if (offset > 0) raise(SIGKILL);
      return false;
    }});
    std::string text(1 << 20, 'n');
    (void)runtime::SaveFileSafely(dir.File("f.txt"), text, true);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save ran to its end before the kill";
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt"}));
}

TEST_F(SafeSaveTest, AFileTheUserMayNotWriteIsRefusedAndKeptWithItsOwner) {
  dir.Write("ro.txt", "old text");
  chmod(dir.File("ro.txt").c_str(), 0444);
  struct stat before {};
  ASSERT_EQ(stat(dir.File("ro.txt").c_str(), &before), 0);
  // The directory may be written; only the file's own permission forbids the save. Root
  // may write any file, so the save is tried as a user without privileges.
  chmod(dir.Path().c_str(), 0777);
  int status = InChild([&] {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(runtime::SaveFileSafely(dir.File("ro.txt"), "new", true) == TSave::writeError ? 0 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat after {};
  ASSERT_EQ(stat(dir.File("ro.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_TRUE(dir.Read("ro.txt") == "old text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"ro.txt"}));
}

TEST_F(SafeSaveTest, TheOldTextIsKeptByACopyWhenRefusedALinkAndTheSaveStopsWhenNeitherWorks) {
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
    if (c.backupIsDirectory)
      mkdir(d.File("f.BAK").c_str(), 0700);
    else
      d.Write("f.BAK", "older text");
    runtime::SetSaveFaultHooks(
        {.failLink = [&] { return c.failLink; }, .failCopy = [&] { return c.failCopy; }});
    EXPECT_EQ(runtime::SaveFileSafely(d.File("f.txt"), "new text", true), c.expected) << c.what;
    EXPECT_EQ(d.Names(), (std::set<std::string>{"f.txt", "f.BAK"})) << c.what;
    const bool saved = c.expected == TSave::ok;
    EXPECT_EQ(d.Read("f.txt"), saved ? "new text" : "old text") << c.what;
    if (!c.backupIsDirectory) {
      EXPECT_EQ(d.Read("f.BAK"), saved ? "old text" : "older text") << c.what;
    }
    struct stat st {};
    if (saved) {
      ASSERT_EQ(stat(d.File("f.BAK").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0604u);
    }
  }
}

TEST_F(SafeSaveTest, WhatASaveKilledAtTheRenamesLeftIsGoneAfterTheNextSave) {
  dir.Write("f.txt", "old text");
  int status = InChild([&] {
    runtime::SetSaveFaultHooks({.beforeRename = [] { raise(SIGKILL); }});
    (void)runtime::SaveFileSafely(dir.File("f.txt"), "lost", true);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(dir.Read("f.txt") == "old text");
  ASSERT_GT(dir.Names().size(), 1u) << "the kill came where nothing hidden exists";
  // A save running in another process (pid 1 lives as long as the system) keeps its files.
  dir.Write(".f.txt.1-0.sav", "in flight");
  dir.Write(".f.txt.old", "the user's own");
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("f.txt"), "new text", true), TSave::ok);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK", ".f.txt.1-0.sav", ".f.txt.old"}));
  EXPECT_TRUE(dir.Read("f.txt") == "new text");
  EXPECT_TRUE(dir.Read("f.BAK") == "old text");
}

// A group-writable file of another user: only its group lets the saver write it. The save
// runs as that group's member, in a child, when the test runs as root.
class InPlaceTest : public SafeSaveTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "making a file of another owner needs root";
    chmod(dir.Path().c_str(), 0777);
    dir.Write("f.txt", "old text");
    ASSERT_EQ(chown(dir.File("f.txt").c_str(), kOwner, kSharedGroup), 0);
    ASSERT_EQ(chmod(dir.File("f.txt").c_str(), 0664), 0);
    before = IdentityOf(dir.File("f.txt"));
  }
  // The save's result, run as the group's member.
  TSave SaveAsMember(const std::string& bytes, bool backup, bool limitSize = false) {
    int status = InChild([&] {
      if (!BecomeGroupMember()) _exit(100);
      if (limitSize) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      _exit(static_cast<int>(runtime::SaveFileSafely(dir.File("f.txt"), bytes, backup)));
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 100)
        << "the child could not change its ids";
    return static_cast<TSave>(WIFEXITED(status) ? WEXITSTATUS(status) : 99);
  }
  TIdentity before{};
};

TEST_F(InPlaceTest, AFileOfAnotherOwnerKeepsOwnerGroupModeAndInode) {
  for (bool backup : {true, false}) {
    dir.Write("f.txt", "old text");
    unlink(dir.File("f.BAK").c_str());
    ASSERT_EQ(SaveAsMember("the new, longer text", backup), TSave::ok) << backup;
    EXPECT_EQ(IdentityOf(dir.File("f.txt")), before) << backup;
    EXPECT_EQ(dir.Read("f.txt"), "the new, longer text") << backup;
    if (backup) {
      EXPECT_EQ(dir.Read("f.BAK"), "old text");
      EXPECT_EQ(IdentityOf(dir.File("f.BAK")).mode, 0664u);
    }
    const std::set<std::string> names =
        backup ? std::set<std::string>{"f.txt", "f.BAK"} : std::set<std::string>{"f.txt"};
    EXPECT_EQ(dir.Names(), names);
    // A shorter text is cut to its length.
    ASSERT_EQ(SaveAsMember("short", backup), TSave::ok);
    EXPECT_EQ(dir.Read("f.txt"), "short");
  }
}

TEST_F(InPlaceTest, AFileWithSeveralNamesKeepsThemAll) {
  // Root could give a new file any owner: only the second name calls for the in-place write.
  ASSERT_EQ(link(dir.File("f.txt").c_str(), dir.File("other.txt").c_str()), 0);
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("f.txt"), "new text", true), TSave::ok);
  EXPECT_EQ(IdentityOf(dir.File("f.txt")).ino, before.ino);
  EXPECT_EQ(dir.Read("other.txt"), "new text");
  EXPECT_EQ(dir.Read("f.BAK"), "old text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "other.txt", "f.BAK"}));
}

TEST_F(InPlaceTest, AFailedWriteLeavesTheOldTextAndBackupAndIsAWriteError) {
  dir.Write("f.BAK", "older text");
  struct Case {
    const char* what;
    bool limitSize, failWriteBack;
    const char* oldTextIn;  // where the old text is afterwards
  } cases[] = {
      {"a file size limit, the old text put back", true, false, "f.txt"},
      {"a failing disk, the old text put back", false, false, "f.txt"},
      {"even the putting back fails", false, true, "f.txt.old"},
  };
  const std::string big(60000, 'n');
  for (const Case& c : cases) {
    for (bool backup : {true, false}) {
      dir.Write("f.txt", "old text");
      if (!c.limitSize)
        runtime::SetSaveFaultHooks({.failWrite = [](std::size_t offset) { return offset >= 16384; },
                                    .failWriteBack = [&] { return c.failWriteBack; }});
      EXPECT_EQ(SaveAsMember(big, backup, c.limitSize), TSave::writeError) << c.what;
      runtime::SetSaveFaultHooks({});
      EXPECT_EQ(IdentityOf(dir.File("f.txt")), before) << c.what;
      EXPECT_EQ(dir.Read(c.oldTextIn), "old text") << c.what;
      EXPECT_EQ(dir.Read("f.BAK"), "older text") << c.what;
      std::set<std::string> names{"f.txt", "f.BAK"};
      if (c.failWriteBack) {
        EXPECT_NE(dir.Read("f.txt"), "old text") << "the fault was not met";
        names.insert("f.txt.old");
      }
      EXPECT_EQ(dir.Names(), names) << c.what << backup;
      unlink(dir.File("f.txt.old").c_str());
    }
  }
}

TEST_F(InPlaceTest, WhatASaveKilledMidWriteKeptIsShownNeverReplacingAFile) {
  dir.Write("f.txt.old", "the user's own");
  int status = InChild([&] {
    if (!BecomeGroupMember()) _exit(100);
    runtime::SetSaveFaultHooks({.failWrite = [](std::size_t offset) {
      if (offset > 0) raise(SIGKILL);
      return false;
    }});
    (void)runtime::SaveFileSafely(dir.File("f.txt"), std::string(60000, 'n'), false);
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save ran to its end before the kill";
  EXPECT_NE(dir.Read("f.txt"), "old text") << "the kill came before the write";
  ASSERT_EQ(dir.Names().size(), 3u) << "the old text has no second name";
  // The next save shows the old text under a free name before it writes.
  ASSERT_EQ(SaveAsMember("new text", true), TSave::ok);
  EXPECT_EQ(dir.Read("f.txt.old.1"), "old text");
  EXPECT_EQ(dir.Read("f.txt.old"), "the user's own");
  EXPECT_EQ(dir.Read("f.txt"), "new text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK", "f.txt.old", "f.txt.old.1"}));
}

// A rename would give the file a new inode without the access list that lets another user
// in; the in-place write keeps it. Its owner may save it, so no root is needed.
TEST_F(SafeSaveTest, AFileWithAnAccessListKeepsIt) {
  dir.Write("f.txt", "old text");
  chmod(dir.File("f.txt").c_str(), 0640);
  // Version 2; the owner rw, user 65534 rw, the group r, mask rw, others nothing.
  const std::uint32_t any = 0xFFFFFFFF;
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  struct {
    std::uint32_t version = 2;
    Entry entries[5] = {
        {0x01, 6, any}, {0x02, 6, kNobody}, {0x04, 4, any}, {0x10, 6, any}, {0x20, 0, any}};
  } acl;
  static_assert(sizeof acl == 4 + 5 * 8, "the system's form has no padding");
  const char* name = "system.posix_acl_access";
  if (setxattr(dir.File("f.txt").c_str(), name, &acl, sizeof acl, 0) != 0)
    GTEST_SKIP() << "this file system keeps no access lists";
  const TIdentity before = IdentityOf(dir.File("f.txt"));
  ASSERT_EQ(runtime::SaveFileSafely(dir.File("f.txt"), "new text", true), TSave::ok);
  EXPECT_EQ(IdentityOf(dir.File("f.txt")), before);
  std::string kept(sizeof acl, '\0');
  EXPECT_EQ(getxattr(dir.File("f.txt").c_str(), name, kept.data(), kept.size()),
            static_cast<ssize_t>(sizeof acl));
  EXPECT_EQ(kept, std::string(reinterpret_cast<const char*>(&acl), sizeof acl));
  EXPECT_EQ(dir.Read("f.txt"), "new text");
  EXPECT_EQ(dir.Read("f.BAK"), "old text");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"f.txt", "f.BAK"}));
}

}  // namespace
