#pragma once
// File names as the DOS runtime handled them, with the POSIX '/' separator. Letter case is
// kept: POSIX names are case-sensitive.
#include <string>
#include <string_view>

namespace runtime {

// The current directory, "/" when it cannot be read.
std::string CurrentDir();

// The full path of `path`: relative names are taken from `currentDir` (an absolute path),
// "." and ".." are resolved (".." at the root stays at the root), repeated separators fold
// into one. A trailing '/' is kept; "" gives the current directory.
std::string FExpand(std::string_view path, std::string_view currentDir);
std::string FExpand(std::string_view path);

struct PathParts {
  std::string dir;   // up to and including the last '/', or ""
  std::string name;  // the rest up to its last '.'
  std::string ext;   // from that '.' on (with the dot), or ""
};

// Splits a path; dir + name + ext gives the path back.
PathParts FSplit(std::string_view path);

// The directory a path names a file in, as the system calls take it: "." for a bare name,
// "/" for a file at the root, else everything before the last '/'.
std::string DirOf(std::string_view path);
// The file's own name: everything after the last '/'.
std::string NameOf(std::string_view path);

}  // namespace runtime
