#pragma once
// What the file dialog lists: the files of one directory that match a pattern, followed by
// every subdirectory (the parent ".." first among them), each group in byte order of the
// names. Hidden files count like any other; "." never appears.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The moment a file was last changed, local time.
struct TFileTime {
  int year = 1980;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;   // 0-23
  int minute = 0;
  friend bool operator==(const TFileTime&, const TFileTime&) = default;
};

struct TSearchRec {
  std::string Name;        // as on disk, without a trailing '/'
  bool Directory = false;  // a directory, or a link to one
  std::int64_t Size = 0;
  TFileTime Time;
};

struct TDirListing {
  std::vector<TSearchRec> Entries;
  bool Readable = true;  // false: the directory could not be opened; Entries is empty
};

namespace stddlg {

// Lists dir (an absolute path, with or without a trailing '/').
TDirListing ReadDirectory(std::string_view dir, std::string_view wildcard);

// Files before directories; ".." before the other directories; otherwise byte order.
bool ListOrderLess(const TSearchRec& a, const TSearchRec& b);

// True when path names an existing directory (following links).
bool IsDirectory(const std::string& path);

}  // namespace stddlg
