/*
 * Owns a uniquely named directory under /tmp from construction to destruction, and gives tests
 * short ways to write, read and list files in it. Names are joined to the root path without any
 * check. The destructor deletes the tree depth first and ignores errors, so leftovers do not fail
 * a test.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/dravlex-testXXXXXX";
    // mkdtemp fills in the X's in place, hence the writable array. If it fails, path_ stays empty
    // and RemoveAll returns at once.
    if (const char* made = mkdtemp(tmpl)) path_ = made;
  }
  ~ScratchDir() { RemoveAll(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const {
    struct stat st {};
    // lstat looks at a link itself, so a dangling link exists too.
    return lstat(File(name).c_str(), &st) == 0;
  }
  // The names in the directory (hidden ones too), without "." and "..".
  std::set<std::string> Names() const {
    std::set<std::string> names;
    if (DIR* d = opendir(path_.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") names.insert(n);
      }
      closedir(d);
    }
    return names;
  }

 private:
  // As lstat does not follow links, a link to a directory is unlinked and its target left alone.
  // Children go first because rmdir needs an empty directory.
  static void RemoveAll(const std::string& path) {
    struct stat st {};
    if (path.empty() || lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
      chmod(path.c_str(), 0700);  // a test may have made it read-only
      if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
          std::string n = e->d_name;
          if (n != "." && n != "..") RemoveAll(path + "/" + n);
        }
        closedir(d);
      }
      rmdir(path.c_str());
    } else {
      unlink(path.c_str());
    }
  }
  std::string path_;
};
