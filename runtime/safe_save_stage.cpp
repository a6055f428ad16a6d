#include "runtime/safe_save_stage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "runtime/write_fully.h"

namespace runtime::safe_save {
namespace {

constexpr std::string_view kTempSuffix = ".sav";
constexpr std::string_view kStageSuffix = ".old";
constexpr std::string_view kKeepSuffix = ".keep";
// Where an old text that a save could not put back goes: beside the file, never over a file.
constexpr std::string_view kOldTextSuffix = ".old";
constexpr int kNameAttempts = 100;

// ".NAME.PID-N.sav": hidden, after the file it belongs to, and with the process that made it.
std::string HiddenName(const std::string& dir, const std::string& base, int attempt,
                       std::string_view suffix) {
  std::string name = dir;
  name += "/.";
  name += base;
  name += '.';
  name += std::to_string(getpid());
  name += '-';
  name += std::to_string(attempt);
  name += suffix;
  return name;
}

// Tries the hidden names in turn until make succeeds or fails for another reason than a
// name in use.
template <class MakeFn>
std::string MakeHidden(const std::string& dir, const std::string& base, std::string_view suffix,
                       MakeFn make) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = HiddenName(dir, base, attempt, suffix);
    if (make(name)) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

bool CopyBytes(int from, int to) {
  char buffer[16384];
  for (;;) {
    ssize_t n = read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteFullyWaiting(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
  }
}

bool ReadAll(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool ok = ReadWhole(fd, bytes);
  close(fd);
  return ok;
}

bool SameBytes(const std::string& a, const std::string& b) {
  std::string first, second;
  return ReadAll(a, first) && ReadAll(b, second) && first == second;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsRunning(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

}  // namespace

bool ReadWhole(int fd, std::string& bytes) {
  bytes.clear();
  char buffer[16384];
  for (off_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
}

std::string NumberedName(const std::string& base, int number) {
  return number == 0 ? base : base + "." + std::to_string(number);
}

bool WriteInPieces(int fd, std::string_view bytes, std::size_t& written) {
  constexpr std::size_t kChunk = 16384;
  written = 0;
  while (written < bytes.size()) {
    if (Hooks().failWrite && Hooks().failWrite(written)) return false;
    const std::size_t piece = std::min(kChunk, bytes.size() - written);
    // A piece is written whole or the save fails; a failed piece counts as reached, so
    // that an in-place write puts back at least all of the old text it may have touched.
    const bool ok = WriteFullyWaiting(fd, bytes.substr(written, piece));
    written += piece;
    if (!ok) return false;
  }
  return true;
}

std::string HiddenCopy(const std::string& target, const std::string& dir, const std::string& base) {
  return MakeHidden(dir, base, kKeepSuffix,
                    [&](const std::string& name) { return CopyFileTo(target, name); });
}

std::string KeepOldText(const std::string& hidden, const std::string& target) {
  const std::string base = target + std::string(kOldTextSuffix);
  for (int number = 0; number <= maxFreeNumber; ++number) {
    const std::string name = NumberedName(base, number);
    // A second name made by a link never replaces a file that is there.
    if (link(hidden.c_str(), name.c_str()) == 0) {
      unlink(hidden.c_str());
      return name;
    }
    if (errno == EEXIST) continue;
    struct stat st {};
    if (lstat(name.c_str(), &st) == 0) continue;
    // No links here: a rename to a name seen free is the next best.
    if (rename(hidden.c_str(), name.c_str()) == 0) return name;
    return {};
  }
  return {};
}

TSaveFaultHooks& Hooks() {
  static TSaveFaultHooks hooks;
  return hooks;
}

TTempFile::~TTempFile() {
  if (fd_ >= 0) close(fd_);
  if (!name_.empty()) unlink(name_.c_str());
}

bool TTempFile::Create(const std::string& base, bool named) {
#ifdef O_TMPFILE
  if (!named) {
    fd_ = open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) return true;
  }
#endif
  name_ = MakeHidden(dir_, base, kTempSuffix, [this](const std::string& name) {
    fd_ = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    return fd_ >= 0;
  });
  return !name_.empty();
}

bool TTempFile::WriteAll(std::string_view bytes) {
  std::size_t written = 0;
  return WriteInPieces(fd_, bytes, written);
}

bool TTempFile::Name(const std::string& base) {
  if (!name_.empty()) return true;
  const std::string procPath = "/proc/self/fd/" + std::to_string(fd_);
  name_ = MakeHidden(dir_, base, kTempSuffix, [&](const std::string& name) {
    if (linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
#ifdef AT_EMPTY_PATH
    if (errno != EEXIST && linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
#endif
    return false;
  });
  return !name_.empty();
}

bool TTempFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  return close(fd) == 0;
}

bool TTempFile::LinkAs(const std::string& name) {
  if (link(name_.c_str(), name.c_str()) == 0) return true;
  if (errno == EEXIST || errno == ENAMETOOLONG) return false;
  // A file system without hard links: a rename to a name seen free is the next best.
  struct stat st {};
  if (lstat(name.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT || rename(name_.c_str(), name.c_str()) != 0) return false;
  name_.clear();
  return true;
}

bool TTempFile::RenameTo(const std::string& target) {
  if (rename(name_.c_str(), target.c_str()) != 0) return false;
  name_.clear();
  return true;
}

TBackupStage::TBackupStage(const std::string& target, const std::string& dir,
                           const std::string& base) {
  name_ = MakeHidden(dir, base, kStageSuffix,
                     [&](const std::string& name) { return MakeLink(target, name); });
  if (name_.empty())
    name_ = MakeHidden(dir, base, kStageSuffix,
                       [&](const std::string& name) { return MakeCopy(target, name); });
}

TBackupStage::~TBackupStage() {
  if (!name_.empty()) unlink(name_.c_str());
}

bool TBackupStage::MakeLink(const std::string& target, const std::string& name) {
  if (Hooks().failLink && Hooks().failLink()) {
    errno = EPERM;
    return false;
  }
  return link(target.c_str(), name.c_str()) == 0;
}

bool TBackupStage::MakeCopy(const std::string& target, const std::string& name) {
  return CopyFileTo(target, name);
}

bool CopyFileTo(const std::string& target, const std::string& name) {
  if (Hooks().failCopy && Hooks().failCopy()) {
    errno = ENOSPC;
    return false;
  }
  const int from = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (from < 0) return false;
  const int to = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (to < 0) {
    const int err = errno;
    close(from);
    errno = err;
    return false;
  }
  struct stat st {};
  bool ok = fstat(from, &st) == 0 && CopyBytes(from, to) && fsync(to) == 0;
  if (ok) {
    (void)fchown(to, st.st_uid, st.st_gid);
    (void)fchmod(to, st.st_mode & 07777);
  }
  ok = close(to) == 0 && ok;
  close(from);
  if (!ok) {
    unlink(name.c_str());
    errno = EIO;  // not EEXIST: another name would fail the same way
  }
  return ok;
}

bool TBackupStage::Finish(const std::string& target, const std::string& bak) {
  if (name_.empty()) return true;
  const std::string staged = std::move(name_);
  name_.clear();
  return BecomeBackup(staged, target, bak);
}

bool BecomeBackup(const std::string& oldText, const std::string& target, const std::string& bak) {
  struct stat existing {
  }, held{};
  if (lstat(bak.c_str(), &existing) == 0 && lstat(oldText.c_str(), &held) == 0 &&
      existing.st_dev == held.st_dev && existing.st_ino == held.st_ino) {
    unlink(oldText.c_str());  // already the backup under both names
    return true;
  }
  const bool failed = Hooks().failBackupRename && Hooks().failBackupRename();
  if (!failed && rename(oldText.c_str(), bak.c_str()) == 0) return true;
  // The old text is nowhere else now: it is shown beside the file (or stays hidden, when
  // even that fails), never dropped.
  (void)KeepOldText(oldText, target);
  return false;
}

bool IsStageName(std::string_view name, std::string_view base, long& pid, TStageKind& kind) {
  if (name.size() < base.size() + 2 || name[0] != '.' || name.substr(1, base.size()) != base ||
      name[base.size() + 1] != '.')
    return false;
  std::string_view rest = name.substr(base.size() + 2);
  std::string_view suffix;
  for (std::string_view known : {kTempSuffix, kStageSuffix, kKeepSuffix})
    if (rest.ends_with(known)) suffix = known;
  if (suffix.empty()) return false;
  kind = suffix == kKeepSuffix    ? TStageKind::keptText
         : suffix == kStageSuffix ? TStageKind::oldText
                                  : TStageKind::newText;
  rest.remove_suffix(suffix.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) ||
      !AllDigits(rest.substr(dash + 1)) || dash > 9)
    return false;
  pid = std::stol(std::string(rest.substr(0, dash)));
  return true;
}

void RemoveDeadLeftovers(const std::string& dir, const std::string& base) {
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  std::vector<std::pair<std::string, TStageKind>> dead;
  while (dirent* e = readdir(d)) {
    long pid = 0;
    TStageKind kind{};
    if (IsStageName(e->d_name, base, pid, kind) && pid > 0 && pid != getpid() && !IsRunning(pid))
      dead.emplace_back(e->d_name, kind);
  }
  closedir(d);
  const std::string target = dir + "/" + base;
  struct stat file {};
  const bool fileThere = stat(target.c_str(), &file) == 0;
  for (const auto& [name, kind] : dead) {
    const std::string path = dir + "/" + name;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const bool sameAsFile = fileThere && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
    switch (kind) {
      case TStageKind::newText: unlink(path.c_str()); break;
      // The old text of a file that a killed save was writing in place may be all that is
      // left of it: it is shown, not removed.
      case TStageKind::keptText: (void)KeepOldText(path, target); break;
      // A second name of the file itself (or a copy of what it holds) only adds a link,
      // which would make the file look hard-linked; anything else is the previous text of
      // a save killed between its renames, held nowhere else: it is shown beside the file
      // rather than made the backup, which this very save would replace.
      case TStageKind::oldText:
        if (sameAsFile || (fileThere && SameBytes(path, target)))
          unlink(path.c_str());
        else
          (void)KeepOldText(path, target);
        break;
    }
  }
}

}  // namespace runtime::safe_save
