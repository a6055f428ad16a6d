#include "runtime/safe_save_in_place.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/safe_save_stage.h"
#include "runtime/write_fully.h"

namespace runtime::safe_save {
namespace {

// Puts the old text back over the part of the file that the failed write reached, and the
// file's old length. The part beyond that was never touched.
bool WriteBack(int fd, std::string_view oldText, std::size_t reached) {
  if (Hooks().failWriteBack && Hooks().failWriteBack()) return false;
  const std::string_view touched = oldText.substr(0, std::min(reached, oldText.size()));
  return lseek(fd, 0, SEEK_SET) == 0 && WriteFullyWaiting(fd, touched) &&
         ftruncate(fd, static_cast<off_t>(oldText.size())) == 0 && fsync(fd) == 0;
}

}  // namespace

bool ReplacingChangesTheFile(const std::string& target, const struct stat& old, int tempFd) {
  if (old.st_nlink > 1) return true;
  if (getxattr(target.c_str(), "system.posix_acl_access", nullptr, 0) > 0) return true;
  struct stat made {};
  return fstat(tempFd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid;
}

TSaveResult SaveInPlace(const std::string& target, const struct stat& old, const std::string& dir,
                        const std::string& base, std::string_view bytes, bool backup,
                        bool dirTakesFiles) {
  std::string copy;
  if (dirTakesFiles) {
    copy = HiddenCopy(target, dir, base);
    if (copy.empty()) return TSaveResult::writeError;
  }
  // Not blocking on a pipe put there since, and only the file that was looked at.
  const int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat now {};
  std::string oldText;
  if (fd < 0 || fstat(fd, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino ||
      !ReadWhole(fd, oldText)) {
    if (fd >= 0) close(fd);
    if (!copy.empty()) unlink(copy.c_str());
    return TSaveResult::writeError;
  }
  std::size_t reached = 0;
  bool written = lseek(fd, 0, SEEK_SET) == 0 && WriteInPieces(fd, bytes, reached) &&
                 ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
  bool restored = written || WriteBack(fd, oldText, reached);
  if (close(fd) != 0 && written) written = restored = false;  // the text may not be on the disk
  if (copy.empty()) return written ? TSaveResult::ok : TSaveResult::writeError;
  if (written) {
    if (!backup) {
      unlink(copy.c_str());
      return TSaveResult::ok;
    }
    return BecomeBackup(copy, target, BackupName(target)) ? TSaveResult::ok
                                                          : TSaveResult::backupError;
  }
  if (restored)
    unlink(copy.c_str());
  else
    (void)KeepOldText(copy, target);
  return TSaveResult::writeError;
}

}  // namespace runtime::safe_save
