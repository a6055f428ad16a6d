#include "runtime/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string>

#include "runtime/paths.h"
#include "runtime/safe_save_in_place.h"
#include "runtime/safe_save_stage.h"

namespace runtime {
namespace {

using safe_save::Hooks;

bool IsBackupName(const std::string& path) {
  PathParts parts = FSplit(path);
  if (parts.name.empty() || parts.ext.size() != 4) return false;
  std::string ext;
  for (char c : parts.ext) ext += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return ext == ".BAK";
}

mode_t CurrentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The backup's name must be free for the old file or already one: a directory there would
// take the old text's last name away.
bool BackupNameUsable(const std::string& bak) {
  struct stat st {};
  return lstat(bak.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

// The kernel's rule for protected links: in a sticky directory that anyone may write in, a
// link is followed only when it belongs to the one who follows it or to the directory's owner.
bool LinkMayBeFollowed(const std::string& dir, const struct stat& link) {
  struct stat d {};
  if (stat(dir.c_str(), &d) != 0) return false;
  const bool shared = (d.st_mode & S_ISVTX) && (d.st_mode & S_IWOTH);
  return !shared || link.st_uid == geteuid() || link.st_uid == d.st_uid;
}

void SyncDir(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)fsync(fd);
  close(fd);
}

}  // namespace

void SetSaveFaultHooks(TSaveFaultHooks hooks) { Hooks() = std::move(hooks); }

std::string BackupName(std::string_view path) {
  PathParts parts = FSplit(path);
  if (parts.name.empty()) return parts.dir + parts.ext + ".BAK";
  return parts.dir + parts.name + ".BAK";
}

std::string ResolveLinks(const std::string& path) {
  std::string p = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    if (!LinkMayBeFollowed(DirOf(p), st)) return {};
    char target[PATH_MAX];
    ssize_t n = readlink(p.c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return p;
    std::string link(target, static_cast<std::size_t>(n));
    p = link[0] == '/' ? link : DirOf(p) + "/" + link;
  }
  return p;
}

TFileStamp FileStampFrom(const struct stat& st) {
  TFileStamp stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modifiedSec = st.st_mtim.tv_sec;
  stamp.modifiedNsec = st.st_mtim.tv_nsec;
  return stamp;
}

TFileStamp FileStampOf(const std::string& path) {
  const std::string target = ResolveLinks(path);
  struct stat st {};
  if (target.empty() || stat(target.c_str(), &st) != 0) return {};
  return FileStampFrom(st);
}

TSaveResult SaveFileSafely(const std::string& path, std::string_view bytes, bool backup) {
  std::string target = ResolveLinks(path);
  if (target.empty()) return TSaveResult::createError;
  const std::string dir = DirOf(target);
  const std::string base = NameOf(target);
  // Before the file is looked at: a killed save's second name of it would make it look
  // hard-linked, and written in place.
  safe_save::RemoveDeadLeftovers(dir, base);
  struct stat old {};
  bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return TSaveResult::createError;
  // The directory's permission would let a new file take the name of one the user may not
  // write; the file's own permission decides, as the system's rules have it.
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    return TSaveResult::writeError;
  const bool keepOld = backup && exists && !IsBackupName(target);
  if (keepOld && !BackupNameUsable(BackupName(target))) return TSaveResult::writeError;

  safe_save::TTempFile temp(dir);
  const bool createFails = Hooks().failCreate && Hooks().failCreate();
  if (createFails) errno = ENOSPC;
  if (createFails || !temp.Create(base)) {
    // A file the user may write in a directory the user may not: only the file itself can
    // take the text.
    if (exists && (errno == EACCES || errno == EPERM))
      return safe_save::SaveInPlace(target, old, dir, base, bytes, keepOld, false);
    return TSaveResult::createError;
  }
  if (exists) (void)fchown(temp.Fd(), old.st_uid, old.st_gid);
  // A file of another owner or group, with other names or an access list, stays that file:
  // the new text goes into it (the temporary file is dropped unused).
  if (exists && safe_save::ReplacingChangesTheFile(target, old, temp.Fd()))
    return safe_save::SaveInPlace(target, old, dir, base, bytes, keepOld);
  (void)fchmod(temp.Fd(), exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask()));
  if (!temp.WriteAll(bytes) || fsync(temp.Fd()) != 0) return TSaveResult::writeError;
  std::optional<safe_save::TBackupStage> stage;
  if (keepOld) {
    stage.emplace(target, dir, base);
    // Without its second name the old text would be gone with the rename below.
    if (!stage->Made()) return TSaveResult::writeError;
  }
  if (!temp.Name(base)) return TSaveResult::createError;
  if (!temp.Close()) return TSaveResult::writeError;
  if (Hooks().beforeRename) Hooks().beforeRename();
  if (!temp.RenameTo(target)) return TSaveResult::createError;
  const bool backedUp = !stage || stage->Finish(target, BackupName(target));
  SyncDir(dir);
  return backedUp ? TSaveResult::ok : TSaveResult::backupError;
}

}  // namespace runtime
