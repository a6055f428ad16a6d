#pragma once
// The program's command line: its options, the file names, and what one file parameter asks
// for (a file to open, or the open-file dialog on a wildcard).
#include <string>
#include <string_view>
#include <vector>

// Loads and saves every text as its raw bytes, for a UTF-8 locale where code page 437 files
// are the rule (a UTF-8 file then shows as its bytes).
constexpr std::string_view rawBytesOption = "--cp437";
// Every later parameter is a file name, even one that looks like an option.
constexpr std::string_view endOfOptions = "--";

struct TCommandLine {
  bool rawBytes = false;           // rawBytesOption was given
  std::vector<std::string> files;  // the file parameters in their order
};

// The options are taken wherever they stand before endOfOptions; anything else is a file.
TCommandLine ReadCommandLine(const std::vector<std::string>& params);
// The program's parameters (runtime::ParamStr 1 to ParamCount).
std::vector<std::string> ProgramParams();

struct TParamAction {
  enum class TKind { openFile, chooseFile };
  TKind kind = TKind::openFile;
  std::string name;  // openFile: the full path; chooseFile: the wildcard as given
};

// The parameter is taken whole (a cut name would name another file, which a save would
// then overwrite; a name too long to keep is refused where it is opened); one ending in
// '/' gets "PUBLIC"; one with '?' or '*' is a wildcard; anything else is made a full path
// against currentDir ("." and ".." resolved, letter case kept).
TParamAction InterpretParameter(std::string_view param, std::string_view currentDir);
