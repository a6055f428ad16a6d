#pragma once
// What the text of the file dialog's name line asks for, decided against the file system.
#include <string>
#include <string_view>

namespace stddlg {

enum class TNameAction {
  ListAgain,     // a pattern: list Directory with Wildcard
  ChangeDir,     // a directory: list Directory with the same pattern
  Accept,        // a file: Path is the full name
  InvalidDir,    // the directory part does not exist or is not a directory
};

struct TNameResolution {
  TNameAction Action = TNameAction::InvalidDir;
  std::string Directory;  // absolute, ends with '/'
  std::string Wildcard;   // ListAgain: the pattern typed
  std::string Path;       // Accept: the full file name
};

// text as typed (relative names are taken from directory, an absolute path). A file name
// is accepted whether or not it is on disk: whoever opens it reports a missing one.
TNameResolution ResolveFileName(std::string_view text, std::string_view directory);

// text without the blanks around it: a name typed with a stray space still means the name.
std::string TrimBlanks(std::string_view text);

// The directory part of a full path, with its trailing '/'.
std::string DirectoryOf(std::string_view path);

}  // namespace stddlg
