/*
 * Turns a path and the names of its subdirectories into the indented lines of a tree, each paired
 * with the absolute path it stands for. ReadDirTree takes the names from the directory listing and
 * hands them to BuildDirTree. A failed read still gives the lines down to the directory, with
 * Readable false.
 */
#include "platform/stddlg/dir_tree.h"

#include <cstdint>

#include "platform/stddlg/dir_listing.h"
#include "runtime/cp437.h"
#include "runtime/paths.h"
#include "runtime/utf8_text.h"

namespace stddlg {
namespace {

// Code page 437 box-drawing characters, shown in UTF-8 beside the names.
constexpr std::uint8_t kCorner = 0xC0;  // the last branch
constexpr std::uint8_t kTee = 0xC3;     // a branch with more below
constexpr std::uint8_t kLine = 0xC4;
constexpr std::uint8_t kDown = 0xC2;  // the entry has branches of its own
constexpr int kIndentStep = 2;

// Empty parts are dropped: "/usr//lib/" gives "usr" and "lib", and "/" gives no parts.
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Branch(int level, std::uint8_t joint, std::uint8_t tail, std::string_view name) {
  // Needs a level of at least 1, since 0 would make the count negative before the cast. Level 1
  // has no indentation, level 3 has 4 columns.
  std::string text(static_cast<std::size_t>((level - 1) * kIndentStep), ' ');
  text += cp437::Utf8(joint);
  text += cp437::Utf8(kLine);
  text += cp437::Utf8(tail);
  text += utf8_text::ShownName(name);
  return text;
}

std::string Join(const std::string& parent, std::string_view name) {
  std::string path = parent;
  // The root already ends in a slash, so "/" and "usr" give "/usr".
  if (path != "/") path += '/';
  path += name;
  return path;
}

}  // namespace

TDirTree BuildDirTree(std::string_view directory, const std::vector<std::string>& subdirs) {
  TDirTree tree;
  tree.Entries.push_back(TDirEntry{"/", "/"});
  const std::vector<std::string> parts = Components(runtime::FExpand(directory, "/"));
  std::string path = "/";
  int level = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ++level;
    path = Join(path, parts[i]);
    // For /usr/lib without subdirectories, "usr" gets the tail leading down and "lib" the plain
    // line.
    const bool hasBranches = i + 1 < parts.size() || !subdirs.empty();
    tree.Entries.push_back(
        TDirEntry{Branch(level, kCorner, hasBranches ? kDown : kLine, parts[i]), path});
  }
  // Taken before the subdirectories are added, so it is the directory's own entry: 2 for /usr/lib,
  // 0 for the root.
  tree.Current = static_cast<int>(tree.Entries.size()) - 1;
  ++level;
  for (std::size_t i = 0; i < subdirs.size(); ++i) {
    const bool last = i + 1 == subdirs.size();
    tree.Entries.push_back(
        TDirEntry{Branch(level, last ? kCorner : kTee, kLine, subdirs[i]), Join(path, subdirs[i])});
  }
  return tree;
}

std::vector<std::string> ReadSubdirectories(std::string_view directory, bool& ok) {
  const TDirListing listing = ReadDirectory(directory, "");
  ok = listing.Readable;
  std::vector<std::string> names;
  // The parent is skipped because the tree already shows the way up.
  for (const TSearchRec& rec : listing.Entries)
    if (rec.Directory && rec.Name != "..") names.push_back(rec.Name);
  return names;
}

TDirTree ReadDirTree(std::string_view directory) {
  bool ok = true;
  const std::vector<std::string> subdirs = ReadSubdirectories(directory, ok);
  TDirTree tree = BuildDirTree(directory, subdirs);
  tree.Readable = ok;
  return tree;
}

}  // namespace stddlg
