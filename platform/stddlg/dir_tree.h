#pragma once
// The lines of the change-directory dialog's tree: the root, each directory on the way down
// to the current one (one step further indented each), then the current directory's own
// subdirectories, drawn with code page 437 line characters; a line is UTF-8, as it shows.
#include <string>
#include <string_view>
#include <vector>

struct TDirEntry {
  std::string Text;  // as shown in UTF-8, indentation and line characters included
  std::string
      Directory;  // the absolute path it stands for, without a trailing '/' ("/" for the root)
};

struct TDirTree {
  std::vector<TDirEntry> Entries;
  int Current = 0;       // the index of the entry of the directory itself
  bool Readable = true;  // false: its subdirectories could not be read
};

namespace stddlg {

// The tree for directory (absolute) with the given subdirectory names, in the order given.
TDirTree BuildDirTree(std::string_view directory, const std::vector<std::string>& subdirs);

// The subdirectories of directory in byte order (hidden ones too); ok false when it cannot
// be read.
std::vector<std::string> ReadSubdirectories(std::string_view directory, bool& ok);

// BuildDirTree on what the disk holds.
TDirTree ReadDirTree(std::string_view directory);

}  // namespace stddlg
