/*
 * Checks the two steps that turn program arguments into work: ReadCommandLine separates the
 * encoding option from the file names, and InterpretParameter turns one name and a current
 * directory into a file to open or a wildcard to choose from. Both tests walk a table, with a
 * trace naming the failing row, and go on to the next row after a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

using Kind = TParamAction::TKind;

struct ParamCase {
  std::string param;
  Kind kind;
  std::string name;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// A relative name is joined to the directory and its dots resolved: "../Mail/./in.msg" under
// /home/ann/Work gives /home/ann/Mail/in.msg. A name ending in a slash gets PUBLIC added, and one
// with * or ? stays as typed.
TEST(CommandLine, EachParameterBecomesAFileOrAWildcard) {
  const std::string cwd = "/home/ann/Work";
  // Names are never cut: a cut name would be another file's.
  const std::string dir79 = "/" + Repeat('d', 77) + "/";
  // One slash and 99 letters make 100 characters; dir79 is likewise 1 + 77 + 1 = 79.
  const std::string long100 = "/" + Repeat('x', 99);
  const std::string long300 = "/" + Repeat('z', 299);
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
      {dir79, Kind::openFile, dir79 + "PUBLIC"},
      {long100, Kind::openFile, long100},
      {long300, Kind::openFile, long300},  // refused by the editor as unreadable
      {"/" + Repeat('y', 78) + "*", Kind::chooseFile, "/" + Repeat('y', 78) + "*"},
  };
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(c.param);
    const TParamAction action = InterpretParameter(c.param, cwd);
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.name, c.name);
  }
}

struct OptionCase {
  std::vector<std::string> params;
  bool rawBytes;
  std::vector<std::string> files;
};

TEST(CommandLine, TheEncodingOptionIsNoFileAndAfterTheEndOfOptionsEverythingIsAFile) {
  // Only the first "--" ends the options and is dropped; a second one is a file name. The option
  // must match exactly, so "--cp4370" and "--CP437" are files.
  const OptionCase cases[] = {
      {{}, false, {}},
      {{"a.txt", "b.txt"}, false, {"a.txt", "b.txt"}},
      {{"--cp437"}, true, {}},
      {{"a.txt", "--cp437", "b.txt"}, true, {"a.txt", "b.txt"}},
      {{"--", "--cp437"}, false, {"--cp437"}},
      {{"--cp437", "--", "--", "-x"}, true, {"--", "-x"}},
      {{"--cp4370", "--CP437"}, false, {"--cp4370", "--CP437"}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.params));
    const TCommandLine line = ReadCommandLine(c.params);
    EXPECT_EQ(line.rawBytes, c.rawBytes);
    EXPECT_EQ(line.files, c.files);
  }
}

}  // namespace
