/*
 * Checks the command line, environment and program lookup against the running process itself.
 * InitParams stores the arguments that the later queries read, and the environment changes are
 * undone inside each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "runtime/params.h"
#include "runtime/paths.h"

namespace {

TEST(Params, CountAndStrings) {
  char a0[] = "prog", a1[] = "first", a2[] = "second arg";
  char* argv[] = {a0, a1, a2, nullptr};
  // The count of 3 includes the program name, so ParamCount gives 2. Index 0 yields the real path
  // rather than "prog", and an index outside the list yields an empty string.
  runtime::InitParams(3, argv);
  EXPECT_EQ(runtime::ParamCount(), 2);
  EXPECT_EQ(runtime::ParamStr(1), "first");
  EXPECT_EQ(runtime::ParamStr(2), "second arg");
  EXPECT_EQ(runtime::ParamStr(3), "");
  EXPECT_EQ(runtime::ParamStr(-1), "");
  EXPECT_EQ(runtime::ParamStr(0), runtime::ProgramPath());
}

TEST(Params, ProgramPathIsThisExecutable) {
  const std::string path = runtime::ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(access(path.c_str(), X_OK), 0);
  EXPECT_NE(path.find("test_runtime"), std::string::npos);
}

TEST(Params, EnvironmentAndVersion) {
  setenv("RT_PARAMS_PROBE", "a;b", 1);
  EXPECT_EQ(runtime::GetEnv("RT_PARAMS_PROBE"), "a;b");
  unsetenv("RT_PARAMS_PROBE");
  EXPECT_EQ(runtime::GetEnv("RT_PARAMS_PROBE"), "");
  EXPECT_GE(runtime::DosMajorVersion(), 3);
}

}  // namespace

namespace {

TEST(Params, LocateProgramAlongPath) {
  const std::string saved = runtime::GetEnv("PATH");
  // The first directory does not exist, so the search has to go on past it. A name with a slash is
  // resolved against the current directory instead.
  setenv("PATH", "/nonexistent:/bin:/usr/bin", 1);
  const std::string sh = runtime::LocateProgram("sh");
  EXPECT_TRUE(sh == "/bin/sh" || sh == "/usr/bin/sh") << sh;
  EXPECT_EQ(runtime::LocateProgram("no-such-program-here"), "");
  EXPECT_EQ(runtime::LocateProgram("./tool"), runtime::CurrentDir() + "/tool");
  EXPECT_EQ(runtime::LocateProgram(""), "");
  setenv("PATH", saved.c_str(), 1);
}

}  // namespace
