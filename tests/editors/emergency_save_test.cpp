// Texts written aside when the program must end at once: always into a new file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/editors/emergency_save.h"
#include "platform/editors/text_file.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(EmergencySave, WritesIntoTheFirstNameThatDoesNotExistAndNothingElse) {
  struct Case {
    std::vector<std::string> existing;  // names made before, "@" first for a dangling link
    std::string expected;
  };
  const Case cases[] = {
      {{}, "a.txt.save"},
      {{"a.txt.save"}, "a.txt.save.1"},
      {{"a.txt.save", "a.txt.save.1"}, "a.txt.save.2"},
      {{"@a.txt.save"}, "a.txt.save.1"},  // a link is never followed into another place
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    for (const std::string& name : c.existing) {
      if (name[0] == '@')
        ASSERT_EQ(symlink(dir.File("elsewhere").c_str(), dir.File(name.substr(1)).c_str()), 0);
      else
        dir.Write(name, "earlier");
    }
    int error = 0;
    EXPECT_EQ(WriteAside(dir.File("a.txt.save"), "the text", error), dir.File(c.expected));
    EXPECT_EQ(dir.Read(c.expected), "the text");
    for (const std::string& name : c.existing) {
      if (name[0] != '@') {
        EXPECT_EQ(dir.Read(name), "earlier") << name;
      }
    }
    EXPECT_FALSE(dir.Exists("elsewhere"));
    struct stat st {};
    ASSERT_EQ(stat(dir.File(c.expected).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the user's text is the user's alone";
  }
}

// A rescue cut short (the program killed as it writes) leaves no file under a name that
// says it holds the text: the text appears there whole or not at all.
TEST(EmergencySave, ARescueCutShortLeavesNoPartialFileUnderTheName) {
  ScratchDir dir;
  const pid_t pid = fork();
  if (pid == 0) {
    TTextFile::SetFaultHooks({.failWrite = [](std::size_t offset) {
      if (offset > 0) raise(SIGKILL);
      return false;
    }});
    int error = 0;
    (void)WriteAside(dir.File("a.txt.save"), std::string(1 << 20, 't'), error);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the rescue ran to its end before the kill";
  for (const std::string& name : dir.Names())
    EXPECT_EQ(name.rfind("a.txt.save", 0), std::string::npos) << name;
}

TEST(EmergencySave, ReportsWhyNoFileCouldBeMade) {
  ScratchDir dir;
  int error = 0;
  EXPECT_EQ(WriteAside(dir.File("missing/a.txt.save"), "the text", error), "");
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
