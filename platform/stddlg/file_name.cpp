/*
 * Turns the text of a name line into a full path and the path into an action. ResolveFileName
 * trims and expands the text, takes a shown name back to its bytes, then tests for a pattern, a
 * directory and a file in an existing directory, in that order. The answers hold for the file
 * system as it is at the time of the call.
 */
#include "platform/stddlg/file_name.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/core/globals.h"

#include "platform/stddlg/dir_listing.h"
#include "platform/stddlg/wildcard.h"
#include "runtime/paths.h"
#include "runtime/utf8_text.h"

namespace stddlg {

PLATFORM_GLOBAL(bool, NewNamesInUtf8, false);

namespace {

bool BeyondAscii(std::string_view s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool Names(const std::string& path) {
  // lstat does not follow symbolic links, so a link whose target is missing still counts as a name
  // on disk.
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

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

std::string NameOnDisk(std::string_view shownPath) {
  if (!BeyondAscii(shownPath)) return std::string(shownPath);
  std::string path;
  std::size_t start = 0;
  // Parts are settled from the left because each is looked up under those already chosen. In /a/é
  // the first part is empty, a is copied, and é is looked up as /a/é.
  for (;;) {
    const std::size_t slash = shownPath.find('/', start);
    const std::string_view part =
        shownPath.substr(start, slash == std::string_view::npos ? slash : slash - start);
    std::string chosen(part);
    if (BeyondAscii(part) && !Names(path + chosen)) {
      // The characters as code page 437 bytes: a raw name on disk, or a new one made so.
      std::optional<std::string> raw = utf8_text::Cp437Form(part);
      // With é, the UTF-8 bytes C3 A9 were not found, so the single byte 82 is used if that name
      // exists or new names are not to be UTF-8.
      if (raw && (!NewNamesInUtf8 || Names(path + *raw))) chosen = std::move(*raw);
    }
    path += chosen;
    if (slash == std::string_view::npos) return path;
    path += '/';
    start = slash + 1;
  }
}

std::string FullName(std::string_view text, std::string_view directory, TNameText form) {
  const std::string full = runtime::FExpand(TrimBlanks(text), directory);
  return form == TNameText::shown ? NameOnDisk(full) : full;
}

TNameResolution ResolveFileName(std::string_view text, std::string_view directory, TNameText form) {
  TNameResolution r;
  const std::string typed = TrimBlanks(text);
  const std::string full = FullName(text, directory, form);
  // The typed text is tested, not the full path, so a '*' in the name of the base directory does
  // not turn a plain name into a pattern.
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
  // A directory was ruled out above, so a trailing '/' here asks for a directory that does not
  // exist.
  if (full.back() == '/' || !IsDirectory(r.Directory)) {
    r.Action = TNameAction::InvalidDir;
    return r;
  }
  r.Path = full;
  r.Action = TNameAction::Accept;
  return r;
}

}  // namespace stddlg
