/*
 * Makes a uniquely named directory under the system's temporary directory, fills it on request and
 * deletes it in the destructor.
 */
#include "temp_tree.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

TempTree::TempTree() {
  std::string templ = (std::filesystem::temp_directory_path() / "stddlg-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable buffer, and templ then holds the
  // real name.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // The dialogs see canonical paths (a temp directory may lie behind a link).
  root_ = std::filesystem::canonical(templ).string();
}

TempTree::~TempTree() {
  // With an error code remove_all reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::string TempTree::Path(std::string_view rel) const { return root_ + "/" + std::string(rel); }

void TempTree::File(std::string_view rel, std::size_t size) {
  const std::filesystem::path p = Path(rel);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << std::string(size, 'x');
}

void TempTree::Dir(std::string_view rel) { std::filesystem::create_directories(Path(rel)); }

void TempTree::Link(std::string_view rel, std::string_view target) {
  std::filesystem::create_symlink(std::string(target), Path(rel));
}
