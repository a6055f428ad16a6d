/*
 * Reads one directory with readdir, turns each kept entry into a record and sorts the result.
 * Names are filtered first on the type readdir gives, then examined with fstatat relative to the
 * open directory, and matched again once it is known whether they are directories. The wildcard
 * applies to files alone.
 */
#include "platform/stddlg/dir_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/stddlg/wildcard.h"

namespace stddlg {
namespace {

struct TDirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, TDirCloser>;

TFileTime LocalFileTime(std::time_t t) {
  std::tm parts{};
  if (localtime_r(&t, &parts) == nullptr) return TFileTime{};
  // std::tm counts years from 1900 and months from 0, so 93 and 0 become 1993 and 1.
  return TFileTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min};
}

// A dangling link has no target to describe; it is listed by what the link itself says.
bool StatEntry(int dirFd, const char* name, struct stat& st) {
  if (fstatat(dirFd, name, &st, 0) == 0) return true;
  return fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

TSearchRec MakeRecord(std::string name, const struct stat& st) {
  TSearchRec rec;
  rec.Name = std::move(name);
  rec.Directory = S_ISDIR(st.st_mode);
  rec.Size = rec.Directory ? 0 : static_cast<std::int64_t>(st.st_size);
  rec.Time = LocalFileTime(st.st_mtime);
  return rec;
}

// Regular files that cannot match need no stat: a large directory lists in one pass of
// readdir with a stat only for what is shown.
bool MayBeShown(const dirent& entry, std::string_view wildcard) {
  // A link or an unknown type may turn out to be a directory, which is listed whatever the
  // wildcard, so stat has to settle it.
  if (entry.d_type == DT_DIR || entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) return true;
  return WildcardMatch(wildcard, entry.d_name);
}

bool IsRoot(std::string_view dir) { return dir.find_first_not_of('/') == std::string_view::npos; }

}  // namespace

bool ListOrderLess(const TSearchRec& a, const TSearchRec& b) {
  if (a.Directory != b.Directory) return !a.Directory;
  if (a.Directory) {
    const bool aUp = a.Name == "..";
    const bool bUp = b.Name == "..";
    if (aUp != bUp) return aUp;
  }
  return a.Name < b.Name;
}

TDirListing ReadDirectory(std::string_view dir, std::string_view wildcard) {
  TDirListing listing;
  const std::string path(dir.empty() ? std::string_view("/") : dir);
  DirHandle handle(opendir(path.c_str()));
  if (!handle) {
    listing.Readable = false;
    return listing;
  }
  // The descriptor belongs to handle and must not be closed separately.
  const int fd = dirfd(handle.get());
  bool sawParent = false;
  while (const dirent* entry = readdir(handle.get())) {
    const std::string_view name = entry->d_name;
    if (name == ".") continue;
    if (name == "..") {
      if (IsRoot(path)) continue;
      sawParent = true;
    }
    if (!MayBeShown(*entry, wildcard)) continue;
    struct stat st {};
    // An entry that vanished after readdir returned it is left out; the rest of the listing goes
    // on.
    if (!StatEntry(fd, entry->d_name, st)) continue;
    TSearchRec rec = MakeRecord(std::string(name), st);
    // A link to a file passed MayBeShown without a match, so its name is tested here.
    if (!rec.Directory && !WildcardMatch(wildcard, rec.Name)) continue;
    listing.Entries.push_back(std::move(rec));
  }
  // A directory stream need not return "..", so the way up is then added by hand, with size 0 and
  // the default time.
  if (!sawParent && !IsRoot(path)) {
    TSearchRec up;
    up.Name = "..";
    up.Directory = true;
    listing.Entries.push_back(std::move(up));
  }
  std::sort(listing.Entries.begin(), listing.Entries.end(), ListOrderLess);
  return listing;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace stddlg
