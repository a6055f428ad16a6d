/*
 * Saves a text by writing it to a temporary file in the target's directory and renaming that over
 * the target, so the old file stays whole until the new one is complete. Save runs the steps in
 * order, and TTempFile and TBackupStage remove in their destructors whatever names they still
 * hold, so any early return cleans up. The fault hooks are shared state that Save and WriteAll
 * consult.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string>

#include "platform/editors/text_file.h"
#include "runtime/paths.h"

namespace {

TTextFile::TFaultHooks& Hooks() {
  static TTextFile::TFaultHooks hooks;
  return hooks;
}

std::string DirOf(const std::string& path) {
  // "notes.txt" gives ".", "/notes.txt" gives "/" and "/a/b.txt" gives "/a".
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsBackupName(const std::string& path) {
  runtime::PathParts parts = runtime::FSplit(path);
  // The extension counts its dot, so 4 fits ".BAK". Save makes no backup of such a file, whose
  // backup name would be its own, letter case aside.
  if (parts.name.empty() || parts.ext.size() != 4) return false;
  std::string ext;
  for (char c : parts.ext) ext += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return ext == ".BAK";
}

mode_t CurrentUmask() {
  // umask can be read only by setting it, so the old mask is put back at once.
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The new text on its way: unnamed while it is written where the system allows that.
class TTempFile {
 public:
  explicit TTempFile(std::string dir) : dir_(std::move(dir)) {}
  ~TTempFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.c_str());
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  bool Create(const std::string& base) {
#ifdef O_TMPFILE
    // Without O_EXCL, which for an unnamed file would forbid the later linkat in Name. Mode 0600
    // keeps the text private until Save sets the final mode; if this open fails, a named file is
    // tried.
    fd_ = open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) return true;
#endif
    return MakeNamed(base, [this](const std::string& name) {
      // O_EXCL makes a taken name fail with EEXIST, the cue for MakeNamed to try the next number.
      fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      return fd_ >= 0;
    });
  }

  int Fd() const { return fd_; }

  // Written in pieces, so that a failure can be met (and injected) part of the way.
  static constexpr std::size_t kChunk = 16384;

  bool WriteAll(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      if (Hooks().failWrite && Hooks().failWrite(done)) return false;
      // write may take less than asked, so done advances by what it took. 40000 bytes go as 16384,
      // 16384 and 7232 when each write is full.
      ssize_t n = write(fd_, bytes.data() + done, std::min(kChunk, bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  // Gives an unnamed file a name in its directory, so that it can be renamed into place.
  bool Name(const std::string& base) {
    if (!name_.empty()) return true;
    std::string procPath = "/proc/self/fd/" + std::to_string(fd_);
    return MakeNamed(base, [&](const std::string& name) {
      // Following the /proc link leads to the open file itself, which so gets a name. The second
      // way is skipped on EEXIST, so that errno still tells MakeNamed to go on to another name.
      if (linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
#ifdef AT_EMPTY_PATH
      if (errno != EEXIST && linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
#endif
      return false;
    });
  }

  bool Close() {
    // Forgotten before closing, so the destructor does not close the descriptor again even when
    // close fails.
    int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

  bool RenameTo(const std::string& target) {
    if (rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  template <class MakeFn>
  bool MakeNamed(const std::string& base, MakeFn make) {
    // make must leave errno set when it fails: only EEXIST leads to another try. For base "a.txt"
    // and process 812 the names run ".a.txt.812-0.sav", ".a.txt.812-1.sav" and so on.
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = dir_ + "/." + base + "." + std::to_string(getpid()) + "-" +
                         std::to_string(attempt) + ".sav";
      if (make(name)) {
        name_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  std::string dir_;
  std::string name_;
  int fd_ = -1;
};

// The old file's second name until the new file is in place; then it becomes the backup.
// So the backup is the old file itself, never a partial copy, and a save that fails
// leaves an older backup as it was.
class TBackupStage {
 public:
  TBackupStage(const std::string& target, const std::string& dir, const std::string& base) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = dir + "/." + base + "." + std::to_string(getpid()) + "-" +
                         std::to_string(attempt) + ".old";
      // A hard link, so the old bytes stay reachable once the target's name passes to the new
      // file. If none can be made, name_ stays empty and Finish does nothing.
      if (link(target.c_str(), name.c_str()) == 0) {
        name_ = name;
        return;
      }
      if (errno != EEXIST) return;
    }
  }
  ~TBackupStage() {
    if (!name_.empty()) unlink(name_.c_str());
  }
  TBackupStage(const TBackupStage&) = delete;
  TBackupStage& operator=(const TBackupStage&) = delete;

  void Finish(const std::string& bak) {
    if (name_.empty()) return;
    struct stat existing{}, staged{};
    if (lstat(bak.c_str(), &existing) == 0 && lstat(name_.c_str(), &staged) == 0) {
      if (S_ISDIR(existing.st_mode)) return;
      // Already the same file (another name of it): rename would keep both names.
      if (existing.st_dev == staged.st_dev && existing.st_ino == staged.st_ino) return;
    }
    // Replaces an older backup in one step. When it fails, name_ stays set and the destructor
    // removes the second name.
    if (rename(name_.c_str(), bak.c_str()) == 0) name_.clear();
  }

 private:
  std::string name_;
};

// The rename lives in the directory, so the directory is synced for it to outlast a power loss.
// Failures are ignored, as the new file is already in place.
void SyncDir(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

}  // namespace

void TTextFile::SetFaultHooks(TFaultHooks hooks) { Hooks() = std::move(hooks); }

std::string TTextFile::BackupName(std::string_view path) {
  runtime::PathParts parts = runtime::FSplit(path);
  // With no name part the extension is kept, so the backup is not called just ".BAK".
  if (parts.name.empty()) return parts.dir + parts.ext + ".BAK";
  return parts.dir + parts.name + ".BAK";
}

std::string TTextFile::ResolveLinks(const std::string& path) {
  std::string p = path;
  // The hop limit ends a circle of links. Links are resolved because rename would otherwise
  // replace the link and not the file it leads to.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st{};
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    char target[PATH_MAX];
    ssize_t n = readlink(p.c_str(), target, sizeof target);
    // readlink does not report a cut result, so one that fills the buffer counts as unusable.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return p;
    std::string link(target, static_cast<std::size_t>(n));
    // A relative link is read from its own directory: "/a/b" pointing to "../c" becomes "/a/../c".
    p = link[0] == '/' ? link : DirOf(p) + "/" + link;
  }
  return p;
}

TTextFile::TSave TTextFile::Save(const std::string& path, std::string_view bytes, bool backup) {
  std::string target = ResolveLinks(path);
  struct stat old{};
  bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return TSave::createError;
  std::string base = BaseOf(target);
  TTempFile temp(DirOf(target));
  if ((Hooks().failCreate && Hooks().failCreate()) || !temp.Create(base)) return TSave::createError;
  // Owner before mode, because changing the owner can clear the set-id bits. A new file gets 0666
  // less the umask: with 022 that is 0644.
  if (exists) (void)fchown(temp.Fd(), old.st_uid, old.st_gid);
  (void)fchmod(temp.Fd(), exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask()));
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (!temp.WriteAll(bytes) || fsync(temp.Fd()) != 0) return TSave::writeError;
  if (!temp.Name(base)) return TSave::createError;
  if (!temp.Close()) return TSave::writeError;
  std::optional<TBackupStage> stage;
  // Staged while the target's name still means the old file; after the rename it would link the
  // new one.
  if (backup && exists && !IsBackupName(target)) stage.emplace(target, DirOf(target), base);
  if (!temp.RenameTo(target)) return TSave::createError;
  if (stage) stage->Finish(BackupName(target));
  SyncDir(DirOf(target));
  return TSave::ok;
}
