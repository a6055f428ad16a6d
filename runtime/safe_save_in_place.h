#pragma once
// Saving over the file itself, for a file that a new file in its place would not be: one of
// another owner or group (which the saver cannot give a file), one with several names (the
// others would keep the old text), or one with an access control list (a new file has
// none). Inside the safe save only.
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "runtime/safe_save.h"

namespace runtime::safe_save {

// Whether a new file (tempFd, already given the old file's owner where the system let it)
// renamed over the old one (target, as stat gave old) would change what the file is: its
// owner, its group, the other names it has, or the access list it carries.
bool ReplacingChangesTheFile(const std::string& target, const struct stat& old, int tempFd);

// Writes bytes over target where it stands (no truncation first, then cut to length and
// flushed), after a flushed copy of its old text has been made under a hidden name. On
// success the copy becomes the backup (with backup) or is removed. On a failure the old
// text is written back and the copy removed; should even that fail, the copy is given the
// first free name of "NAME.old", "NAME.old.1", ... beside the file (KeepOldText), so the
// old text is never lost and no backup is replaced. writeError when the copy could not be
// made (nothing changed) or the write failed; backupError when the copy could not become
// the backup. Without dirTakesFiles (a directory where no file can be made) there is no
// copy and no backup: the old text is held in memory for the write-back alone.
TSaveResult SaveInPlace(const std::string& target, const struct stat& old, const std::string& dir,
                        const std::string& base, std::string_view bytes, bool backup,
                        bool dirTakesFiles = true);

}  // namespace runtime::safe_save
