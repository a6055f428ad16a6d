/*
 * Saves new text into an existing file without replacing it, holding the old text in a hidden copy
 * until the outcome is known. The caller first asks ReplacingChangesTheFile, then passes
 * SaveInPlace the same stat result. The copy has to exist before the target is opened for writing,
 * because the failure path reads the old bytes from it. What becomes of the copy depends on
 * whether the new text went in or the old text was put back.
 */
#include "platform/editors/text_file_in_place.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/editors/text_file_stage.h"

namespace text_file {
namespace {

// Puts the old text back over the part of the file that the failed write reached, and the
// file's old length. The part beyond that was never touched.
bool WriteBack(int fd, const std::string& copy, std::size_t reached) {
  const int from = open(copy.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  struct stat st{};
  bool ok = fstat(from, &st) == 0;
  const std::size_t oldSize = ok ? static_cast<std::size_t>(st.st_size) : 0;
  char buffer[16384];
  std::size_t done = 0;
  const std::size_t end = std::min(reached, oldSize);
  while (ok && done < end) {
    // Both files are addressed by explicit offsets, since the failed write may have left fd's own
    // position away from the start.
    const ssize_t n = pread(from, buffer, std::min(sizeof buffer, end - done), static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // Zero means the copy ended before the size fstat gave; counting that as a failure makes the
    // caller keep the copy.
    if (n <= 0) {
      ok = false;
      break;
    }
    for (ssize_t put = 0; ok && put < n;) {
      const ssize_t m = pwrite(fd, buffer + put, static_cast<std::size_t>(n - put), static_cast<off_t>(done) + put);
      if (m < 0 && errno == EINTR) continue;
      if (m <= 0) ok = false;
      else put += m;
    }
    done += static_cast<std::size_t>(n);
  }
  close(from);
  return ok && ftruncate(fd, static_cast<off_t>(oldSize)) == 0 && fsync(fd) == 0;
}

}  // namespace

bool ReplacingChangesTheFile(const std::string& target, const struct stat& old, int tempFd) {
  if (old.st_nlink > 1) return true;
  if (getxattr(target.c_str(), "system.posix_acl_access", nullptr, 0) > 0) return true;
  struct stat made{};
  // If the temporary file cannot be examined, the answer is yes, which leads to the in-place save.
  return fstat(tempFd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid;
}

TTextFile::TSave SaveInPlace(const std::string& target, const struct stat& old, const std::string& dir,
                             const std::string& base, std::string_view bytes, bool backup) {
  const std::string copy = HiddenCopy(target, dir, base);
  if (copy.empty()) return TTextFile::TSave::writeError;
  // Not blocking on a pipe put there since, and only the file that was looked at.
  const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat now{};
  if (fd < 0 || fstat(fd, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
    if (fd >= 0) close(fd);
    unlink(copy.c_str());
    return TTextFile::TSave::writeError;
  }
  std::size_t reached = 0;
  bool written = WriteInPieces(fd, bytes, reached) &&
                 ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
  bool restored = written || (!(Hooks().failWriteBack && Hooks().failWriteBack()) && WriteBack(fd, copy, reached));
  // Clearing both flags sends the copy to KeepOldText instead of deleting it.
  if (close(fd) != 0 && written) written = restored = false;  // the text may not be on the disk
  if (written) {
    // When the backup name cannot be taken, the old text gets a visible name instead and the save
    // still counts as ok.
    if (!backup) unlink(copy.c_str());
    else if (rename(copy.c_str(), TTextFile::BackupName(target).c_str()) != 0)
      (void)KeepOldText(copy, target);
    return TTextFile::TSave::ok;
  }
  if (restored) unlink(copy.c_str());
  else (void)KeepOldText(copy, target);
  return TTextFile::TSave::writeError;
}

}  // namespace text_file
