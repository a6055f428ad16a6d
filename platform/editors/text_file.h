#pragma once
// Loading a text file whole, and saving it so that no failure can cost data.
//
// Save writes the new bytes to a temporary file in the target's directory (an unnamed one
// where the system has them, so nothing is left behind if the program dies), gives it the
// old file's permission bits and owner, flushes it to the disk, and only then keeps the old
// file as the backup (a second name for it) and renames the temporary file over the target.
// At every moment the target holds either its old bytes or all of the new ones, and the
// target is replaced only once its old bytes have a second name (a copy where the system
// refuses a second link) to become the backup. The hidden names a save uses (".NAME.PID-N.sav"
// and ".old") live only for the moment of the renames; those a killed save left behind are
// removed by the next save of that file. A symbolic
// link is followed: its target is written and the link stays. A file with several hard
// links gets a new file under this name; the other names keep the old bytes.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class TTextFile {
 public:
  enum class TLoad { ok, readError, tooLarge };
  enum class TSave { ok, createError, writeError };

  // Reads the regular file at path; more than limit bytes is tooLarge. A missing file, a
  // directory or a device is a readError.
  static TLoad Load(const std::string& path, std::size_t limit, std::string& bytes);
  // createError: the temporary file or the new name could not be made; writeError: the
  // user may not write the file, a write or the flush failed, or (with backup) the old
  // text could not be kept. Either way the target and its backup are as they were. With
  // backup, the old file (if any) becomes BackupName(target).
  static TSave Save(const std::string& path, std::string_view bytes, bool backup);
  // path with its extension replaced by ".BAK" (appended when it has none; a name that
  // only starts with a dot has none).
  static std::string BackupName(std::string_view path);
  // Where a write through path lands: symbolic links followed (at most 40 of them).
  static std::string ResolveLinks(const std::string& path);

  // A seam for tests: makes the temporary file's creation fail, or the write of the piece
  // that starts at `offset` fail (the text is written in pieces of 16 KiB), as a full or
  // failing disk would; refuse the old file its second name (as a file system without hard
  // links or the system's hard-link protection does), or the copy made instead; or run
  // something (a kill) just before the renames. Empty hooks: no faults.
  struct TFaultHooks {
    std::function<bool()> failCreate = {};
    std::function<bool(std::size_t offset)> failWrite = {};
    std::function<bool()> failLink = {};
    std::function<bool()> failCopy = {};
    std::function<void()> beforeRename = {};
  };
  static void SetFaultHooks(TFaultHooks hooks);
};
