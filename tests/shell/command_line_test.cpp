#include <gtest/gtest.h>

#include <string>

#include "shell/command_line.h"

namespace {

using Kind = TParamAction::TKind;

struct ParamCase {
  std::string param;
  Kind kind;
  std::string name;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(CommandLine, EachParameterBecomesAFileOrAWildcard) {
  const std::string cwd = "/home/ann/Work";
  // 78 characters of directory name, then the separator: exactly 79.
  const std::string dir79 = "/" + Repeat('d', 77) + "/";
  const std::string long100 = "/" + Repeat('x', 99);
  const ParamCase cases[] = {
      {"notes.txt", Kind::openFile, "/home/ann/Work/notes.txt"},
      {"Mixed/Case.TXT", Kind::openFile, "/home/ann/Work/Mixed/Case.TXT"},
      {"../Mail/./in.msg", Kind::openFile, "/home/ann/Mail/in.msg"},
      {"/etc/motd", Kind::openFile, "/etc/motd"},
      {"texts/", Kind::openFile, "/home/ann/Work/texts/PUBLIC"},
      {"/", Kind::openFile, "/PUBLIC"},
      {"*.TXT", Kind::chooseFile, "*.TXT"},
      {"letter?.doc", Kind::chooseFile, "letter?.doc"},
      {"texts/*.*", Kind::chooseFile, "texts/*.*"},
      // The appended name does not fit: the directory itself is what gets opened.
      {dir79, Kind::openFile, dir79},
      {long100, Kind::openFile, long100.substr(0, 79)},
      // A wildcard in the part cut away is no wildcard any more.
      {"/" + Repeat('y', 78) + "*", Kind::openFile, "/" + Repeat('y', 78)},
  };
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(c.param);
    const TParamAction action = InterpretParameter(c.param, cwd);
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.name, c.name);
  }
}

TEST(CommandLine, TrailingSeparatorWithRoomLeftIsCutAfterAppending) {
  // 75 characters ending in '/': "PUBLIC" is appended and the result cut back to 79.
  const std::string param = "/" + std::string(73, 'p') + "/";
  const TParamAction action = InterpretParameter(param, "/");
  EXPECT_EQ(action.kind, Kind::openFile);
  EXPECT_EQ(action.name, param + "PUBL");
}

}  // namespace
