#pragma once
// What the text of the file dialog's name line asks for, decided against the file system.
#include <string>
#include <string_view>

namespace stddlg {

enum class TNameAction {
  ListAgain,   // a pattern: list Directory with Wildcard
  ChangeDir,   // a directory: list Directory with the same pattern
  Accept,      // a file: Path is the full name
  InvalidDir,  // the directory part does not exist or is not a directory
};

struct TNameResolution {
  TNameAction Action = TNameAction::InvalidDir;
  std::string Directory;  // absolute, ends with '/'
  std::string Wildcard;   // ListAgain: the pattern typed
  std::string Path;       // Accept: the full file name
};

// Whether a name line's text is a path's bytes or the path in its characters (UTF-8).
enum class TNameText { bytes, shown };

// The full path a name line's text stands for: without the blanks around it, taken from
// directory when relative, and a shown text back to its bytes (NameOnDisk).
std::string FullName(std::string_view text, std::string_view directory, TNameText form);

// text as typed (relative names are taken from directory, an absolute path); a shown text
// is first taken back to its bytes (NameOnDisk). A file name is accepted whether or not it
// is on disk: whoever opens it reports a missing one.
TNameResolution ResolveFileName(std::string_view text, std::string_view directory,
                                TNameText form = TNameText::bytes);

// Whether a part of a shown name that names nothing on disk yet becomes UTF-8 (under a
// UTF-8 locale) or stays code page 437 bytes.
extern bool NewNamesInUtf8;

// The bytes of a full path given in its characters (UTF-8, as a name line holds it): each
// part between '/' that holds characters beyond ASCII stays UTF-8 when that names something
// on disk, else is taken as its code page 437 bytes when that does, else (a name still to be
// made) follows NewNamesInUtf8; a part with a character code page 437 has no byte for stays
// UTF-8.
std::string NameOnDisk(std::string_view shownPath);

// text without the blanks around it: a name typed with a stray space still means the name.
std::string TrimBlanks(std::string_view text);

// The directory part of a full path, with its trailing '/'.
std::string DirectoryOf(std::string_view path);

}  // namespace stddlg
