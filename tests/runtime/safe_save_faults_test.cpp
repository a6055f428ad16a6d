// What a save finds that an earlier save or another program left: the leftovers of a save
// that was killed, a failing backup rename, a link planted in a shared directory, a
// directory that takes no new file. The old text is never lost and never half replaced.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "runtime/safe_save.h"
#include "tests/support/scratch_dir.h"

namespace {

using TSave = runtime::TSaveResult;

constexpr uid_t kNobody = 65534;

// The pid of a process that has ended: what a killed save's hidden names carry.
long DeadPid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid;
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Runs save in a child process as the owner of d's f.txt (nobody, when the test runs as
// root, so that the directory's permission holds), with d made read-only for the while:
// what the save gave, or nothing when the child could not become that user or did not end.
template <class Save>
std::optional<TSave> SaveInReadOnlyDir(const ScratchDir& d, Save save) {
  if (geteuid() == 0 && chown(d.File("f.txt").c_str(), kNobody, kNobody) != 0) return {};
  if (chmod(d.Path().c_str(), 0555) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
    _exit(static_cast<int>(save()));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  chmod(d.Path().c_str(), 0700);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return {};
  return static_cast<TSave>(WEXITSTATUS(status));
}

class SaveFaultsTest : public ::testing::Test {
 protected:
  void TearDown() override { runtime::SetSaveFaultHooks({}); }
};

TEST_F(SaveFaultsTest, LeftoversAndFailuresNeverCostThePreviousTextNorMakeTheSaveWriteInPlace) {
  const std::string dead = ".f.txt." + std::to_string(DeadPid()) + "-0.old";
  struct Case {
    const char* what;
    std::function<void(const ScratchDir&)> before;  // f.txt holds "old text", f.BAK "older text"
    runtime::TSaveFaultHooks hooks;
    TSave expected;
    std::map<std::string, std::string> after;  // every name in the directory, and its bytes
  };
  const Case cases[] = {
      {"a killed save's second name of the file",
       [&](const ScratchDir& d) {
         ASSERT_EQ(link(d.File("f.txt").c_str(), d.File(dead).c_str()), 0);
       },
       {},
       TSave::ok,
       {{"f.txt", "new text"}, {"f.BAK", "old text"}}},
      {"a killed save's previous text, the file already replaced",
       [&](const ScratchDir& d) { d.Write(dead, "previous text"); },
       {},
       TSave::ok,
       {{"f.txt", "new text"}, {"f.BAK", "old text"}, {"f.txt.old", "previous text"}}},
      {"a killed save's copy of the file's own text",
       [&](const ScratchDir& d) { d.Write(dead, "old text"); },
       {},
       TSave::ok,
       {{"f.txt", "new text"}, {"f.BAK", "old text"}}},
      {"the backup's rename fails",
       [](const ScratchDir&) {},
       {.failBackupRename = [] { return true; }},
       TSave::backupError,
       {{"f.txt", "new text"}, {"f.BAK", "older text"}, {"f.txt.old", "old text"}}},
  };
  for (const Case& c : cases) {
    ScratchDir d;
    d.Write("f.txt", "old text");
    d.Write("f.BAK", "older text");
    c.before(d);
    const ino_t loaded = InodeOf(d.File("f.txt"));
    runtime::SetSaveFaultHooks(c.hooks);
    EXPECT_EQ(runtime::SaveFileSafely(d.File("f.txt"), "new text", true), c.expected) << c.what;
    runtime::SetSaveFaultHooks({});
    std::map<std::string, std::string> found;
    for (const std::string& name : d.Names()) found[name] = d.Read(name);
    EXPECT_EQ(found, c.after) << c.what;
    // A new file renamed into place, never the old one overwritten: a kill at any moment
    // leaves the old text or the new one whole.
    EXPECT_NE(InodeOf(d.File("f.txt")), loaded) << c.what;
  }
}

// Root saving a user's file in a shared sticky directory, where the user has replaced the
// file by a link to a file of root's: the link is not followed. Links that the saver or
// the directory's owner made are.
TEST_F(SaveFaultsTest, ALinkAnotherUserPlantedInAStickyDirectoryIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "planting a link of another user needs root";
  ScratchDir d;
  ASSERT_EQ(mkdir(d.File("shared").c_str(), 01777), 0);
  ASSERT_EQ(chmod(d.File("shared").c_str(), 01777), 0);
  d.Write("roots.conf", "root's own");
  d.Write("fine.txt", "fine");
  ASSERT_EQ(symlink(d.File("roots.conf").c_str(), d.File("shared/planted.txt").c_str()), 0);
  ASSERT_EQ(lchown(d.File("shared/planted.txt").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(symlink(d.File("fine.txt").c_str(), d.File("shared/own.txt").c_str()), 0);

  EXPECT_EQ(runtime::SaveFileSafely(d.File("shared/planted.txt"), "overwritten", true),
            TSave::createError);
  EXPECT_EQ(d.Read("roots.conf"), "root's own");
  EXPECT_FALSE(runtime::FileStampOf(d.File("shared/planted.txt")).exists);
  EXPECT_EQ(runtime::SaveFileSafely(d.File("shared/own.txt"), "saved", false), TSave::ok);
  EXPECT_EQ(d.Read("fine.txt"), "saved");
  // Outside a sticky directory, another user's link is followed as before.
  ASSERT_EQ(chmod(d.File("shared").c_str(), 0777), 0);
  EXPECT_EQ(runtime::SaveFileSafely(d.File("shared/planted.txt"), "followed", false), TSave::ok);
  EXPECT_EQ(d.Read("roots.conf"), "followed");
}

// A file the user may write in a directory the user may not: written where it stands.
TEST_F(SaveFaultsTest, AWritableFileInAReadOnlyDirectoryIsSavedInPlace) {
  ScratchDir d;
  d.Write("f.txt", "old text of some length");
  const ino_t before = InodeOf(d.File("f.txt"));
  const auto save = [&] { return runtime::SaveFileSafely(d.File("f.txt"), "new", true); };
  EXPECT_EQ(SaveInReadOnlyDir(d, save), TSave::ok);
  EXPECT_EQ(d.Read("f.txt"), "new");
  EXPECT_EQ(InodeOf(d.File("f.txt")), before);
  EXPECT_EQ(d.Names(), (std::set<std::string>{"f.txt"})) << "no backup can be made there";
}

TEST_F(SaveFaultsTest, AFailedWriteInAReadOnlyDirectoryPutsTheOldTextBack) {
  ScratchDir d;
  const std::string old(40000, 'o');
  d.Write("f.txt", old);
  const auto failingSave = [&] {
    runtime::SetSaveFaultHooks({.failWrite = [](std::size_t offset) { return offset > 0; }});
    return runtime::SaveFileSafely(d.File("f.txt"), std::string(50000, 'n'), true);
  };
  EXPECT_EQ(SaveInReadOnlyDir(d, failingSave), TSave::writeError);
  EXPECT_TRUE(d.Read("f.txt") == old);
}

TEST_F(SaveFaultsTest, AStampTellsAChangedFileAndAnotherFileUnderTheName) {
  ScratchDir d;
  d.Write("f.txt", "text");
  d.Write("other.txt", "text");
  const runtime::TFileStamp loaded = runtime::FileStampOf(d.File("f.txt"));
  ASSERT_TRUE(loaded.exists);
  EXPECT_EQ(runtime::FileStampOf(d.File("f.txt")), loaded);
  d.Write("f.txt", "longer text");
  EXPECT_NE(runtime::FileStampOf(d.File("f.txt")), loaded);
  EXPECT_TRUE(runtime::FileStampOf(d.File("f.txt")).SameFile(loaded));
  ASSERT_EQ(unlink(d.File("f.txt").c_str()), 0);
  ASSERT_EQ(symlink(d.File("other.txt").c_str(), d.File("f.txt").c_str()), 0);
  EXPECT_FALSE(runtime::FileStampOf(d.File("f.txt")).SameFile(loaded));
}

}  // namespace
