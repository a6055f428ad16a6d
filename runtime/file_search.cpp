/*
 * Finds a file by building one candidate path after another and asking the file system about it,
 * stopping at the first that fits.
 */
#include "runtime/file_search.h"

#include <sys/stat.h>

namespace runtime {
namespace {

bool IsFileNotDirectory(const std::string& candidate) {
  // stat follows symbolic links, so a link is judged by its target.
  struct stat info {};
  return !candidate.empty() && stat(candidate.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

std::string FSearch(std::string_view name, std::string_view dirList) {
  if (name.empty()) return {};
  std::string candidate(name);
  if (IsFileNotDirectory(candidate)) return candidate;
  std::size_t start = 0;
  while (start < dirList.size()) {
    std::size_t end = dirList.find(';', start);
    if (end == std::string_view::npos) end = dirList.size();
    const std::string_view entry = dirList.substr(start, end - start);
    // Moved on before the empty check, so that continue cannot meet the same entry again.
    start = end + 1;
    if (entry.empty()) continue;
    candidate.assign(entry);
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (IsFileNotDirectory(candidate)) return candidate;
  }
  return {};
}

}  // namespace runtime
