#pragma once
// A scratch directory tree for the dialog tests, removed with everything in it at the end.
#include <filesystem>
#include <string>
#include <string_view>

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The absolute root, without a trailing '/'.
  const std::string& Root() const { return root_; }
  // Root() + "/" + rel.
  std::string Path(std::string_view rel) const;
  // A file of `size` bytes (parents made as needed).
  void File(std::string_view rel, std::size_t size = 0);
  void Dir(std::string_view rel);
  void Link(std::string_view rel, std::string_view target);

 private:
  std::string root_;
};
