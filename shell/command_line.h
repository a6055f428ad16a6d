#pragma once
// What one command-line parameter asks for: a file to open, or the open-file dialog on a
// wildcard.
#include <string>
#include <string_view>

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
