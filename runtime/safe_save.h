#pragma once
// Writing a file's new bytes so that no failure can cost data: the one way every file the
// programs keep (texts, the desktop file) reaches the disk.
//
// A save writes the new bytes to a temporary file in the target's directory (an unnamed one
// where the system has them, so nothing is left behind if the program dies), gives it the
// old file's permission bits and owner, flushes it to the disk, and only then keeps the old
// file as the backup (a second name for it) and renames the temporary file over the target.
// At every moment the target holds either its old bytes or all of the new ones, and the
// target is replaced only once its old bytes have a second name (a copy where the system
// refuses a second link) to become the backup. The hidden names a save uses (".NAME.PID-N.sav"
// and ".old") live only for the moment of the renames; those a killed save left behind are
// dealt with by the next save of that file before it looks at the file: the old file's
// second name goes when it is still the file, and is given the name "NAME.old" (see below)
// when it holds the only previous text. A symbolic link is followed: its target is written and the
// link stays; but not a link in a sticky directory that anyone may write in, planted by another
// user than the directory's owner and the saver (the kernel's rule for protected links, kept
// by the saver since it resolves links itself).
//
// A file that a new file in its place would not be (one of another owner or group, which
// the saver cannot give a file, one with several hard links, or one with an access control
// list) is written in place instead, so that it keeps its owner, group, mode, access list
// and names: a flushed copy of the old text is made
// first under a hidden name (".NAME.PID-N.keep"), then the file is overwritten, cut to
// length and flushed; the copy then becomes the backup or goes. Should that write fail, the
// old text is written back; should even that fail, or the program die mid-write (then at
// the next save of the file), the copy is given the name "NAME.old" (or "NAME.old.1", ...,
// never over a file), so the old text is never lost. A file in a directory that takes no
// new file (not the user's to write) is written in place the same way, with its old text
// held in memory to be written back should the write fail: there, a program killed during
// the write leaves the file part new, part old, and no backup can be made.
#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

// createError: the temporary file or the new name could not be made (a full disk, a
// directory that takes no file); writeError: the user may not write the file, a write or
// the flush failed, or the old text could not be kept; backupError: the new bytes are
// saved, but the old ones could not take the backup's name.
enum class TSaveResult { ok, createError, writeError, backupError };

// What a file is on disk, to tell whether it changed since it was loaded or saved: which
// file the name leads to (links followed as a save follows them), its size and its time
// of change. exists false: no file there (or a link that would not be followed).
struct TFileStamp {
  bool exists = false;
  unsigned long long device = 0, inode = 0;
  long long size = 0, modifiedSec = 0, modifiedNsec = 0;
  bool SameFile(const TFileStamp& other) const {
    return exists && other.exists && device == other.device && inode == other.inode;
  }
  friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// Saves bytes as the file at path (see above). Either way a failure leaves the target and
// its backup as they were (or the old text is in "NAME.old"). With backup, the old file (if
// any) becomes BackupName(target); on backupError it is in "NAME.old" instead.
TSaveResult SaveFileSafely(const std::string& path, std::string_view bytes, bool backup);
// path with its extension replaced by ".BAK" (appended when it has none; a name that only
// starts with a dot has none).
std::string BackupName(std::string_view path);
// Where a write through path lands: symbolic links followed (at most 40 of them); "" for a
// link that is not to be followed (see above).
std::string ResolveLinks(const std::string& path);
// The file that a save through path would write, as it is now.
TFileStamp FileStampOf(const std::string& path);
// The stamp of a file as stat gave it.
TFileStamp FileStampFrom(const struct stat& st);

// A seam for tests: makes the temporary file's creation fail, or the write of the piece
// that starts at `offset` fail (the bytes are written in pieces of 16 KiB), as a full or
// failing disk would; refuse the old file its second name (as a file system without hard
// links or the system's hard-link protection does), or the copy made instead; or run
// something (a kill) just before the renames; or make the putting back of the old text
// after a failed in-place write fail, or the renaming of the old text to the backup.
// Empty hooks: no faults.
struct TSaveFaultHooks {
  std::function<bool()> failCreate = {};
  std::function<bool(std::size_t offset)> failWrite = {};
  std::function<bool()> failLink = {};
  std::function<bool()> failCopy = {};
  std::function<void()> beforeRename = {};
  std::function<bool()> failWriteBack = {};
  std::function<bool()> failBackupRename = {};
};
void SetSaveFaultHooks(TSaveFaultHooks hooks);

}  // namespace runtime
