/*
 * Works on path names as text; only CurrentDir asks the system for anything. FExpand joins a
 * relative path to its base directory, has ResolveComponents reduce the result to its parts, and
 * rebuilds it with one '/' before each. The other functions cut the string at its last '/', so no
 * link is followed and no file needs to exist.
 */
#include "runtime/paths.h"

#include <unistd.h>

#include <vector>

namespace runtime {
namespace {

// The views point into the text behind `joined`, which must outlive them; FExpand keeps its string
// unchanged while it loops.
std::vector<std::string_view> ResolveComponents(std::string_view joined) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t end = joined.find('/', start);
    if (end == std::string_view::npos) end = joined.size();
    const std::string_view part = joined.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::string CurrentDir() {
  std::string buffer(4096, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return "/";
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string FExpand(std::string_view path, std::string_view currentDir) {
  std::string joined;
  if (path.empty() || path.front() != '/') {
    joined.assign(currentDir);
    joined += '/';
  }
  joined += path;
  std::string result;
  for (std::string_view part : ResolveComponents(joined)) {
    result += '/';
    result += part;
  }
  // No parts left means the root, which needs its '/' even when the path had none at its end, as
  // with "/..".
  if (result.empty() || (!path.empty() && path.back() == '/')) result += '/';
  return result;
}

std::string FExpand(std::string_view path) { return FExpand(path, CurrentDir()); }

PathParts FSplit(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  // A dot before the name belongs to a directory: "a.b/c" has its dot at 1 and nameStart 4, so the
  // extension is empty.
  if (dot == std::string_view::npos || dot < nameStart) dot = path.size();
  return PathParts{std::string(path.substr(0, nameStart)),
                   std::string(path.substr(nameStart, dot - nameStart)),
                   std::string(path.substr(dot))};
}

std::string DirOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace runtime
