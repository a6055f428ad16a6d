#include "platform/stddlg/file_name.h"

#include "platform/stddlg/dir_listing.h"
#include "platform/stddlg/wildcard.h"
#include "runtime/paths.h"

namespace stddlg {
namespace {

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string DirectoryOf(std::string_view path) { return runtime::FSplit(path).dir; }

TNameResolution ResolveFileName(std::string_view text, std::string_view directory) {
  TNameResolution r;
  const std::string typed = TrimBlanks(text);
  const std::string full = runtime::FExpand(typed, directory);
  if (HasWildcards(typed)) {
    const runtime::PathParts parts = runtime::FSplit(full);
    r.Directory = WithSlash(parts.dir);
    r.Wildcard = parts.name + parts.ext;
    r.Action = IsDirectory(r.Directory) ? TNameAction::ListAgain : TNameAction::InvalidDir;
    return r;
  }
  if (IsDirectory(full)) {
    r.Directory = WithSlash(full);
    r.Action = TNameAction::ChangeDir;
    return r;
  }
  r.Directory = DirectoryOf(full);
  if (full.back() == '/' || !IsDirectory(r.Directory)) {
    r.Action = TNameAction::InvalidDir;
    return r;
  }
  r.Path = full;
  r.Action = TNameAction::Accept;
  return r;
}

}  // namespace stddlg
