#pragma once
// The pieces of a safe save: the new text's temporary file, the old file's second name until
// the new file is in place, and the clean-up of what a save killed half-way left behind.
// Also for whoever else must make a file whole or not at all (the editors' rescue).
#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/safe_save.h"

namespace runtime::safe_save {

TSaveFaultHooks& Hooks();

// The new text on its way: unnamed while it is written where the system allows that, and
// given a (hidden) name only at the end, to be renamed over the target.
class TTempFile {
 public:
  explicit TTempFile(std::string dir) : dir_(std::move(dir)) {}
  ~TTempFile();
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  // named: a hidden name from the start, for a file that must be linkable wherever a file
  // can be made (an unnamed one needs /proc or a privilege to be named).
  bool Create(const std::string& base, bool named = false);
  int Fd() const { return fd_; }
  // Written in pieces, so that a failure can be met (and injected) part of the way.
  bool WriteAll(std::string_view bytes);
  // Gives an unnamed file a name in its directory, so that it can be renamed into place.
  bool Name(const std::string& base);
  bool Close();
  bool RenameTo(const std::string& target);
  // Gives a file made named the name `name` too, never over a file that has it (false with
  // EEXIST then): it appears there whole or not at all.
  bool LinkAs(const std::string& name);

 private:
  std::string dir_;
  std::string name_;
  int fd_ = -1;
};

// The old file's second name until the new file is in place; then it becomes the backup.
// So the backup is the old file itself (or, where the system refuses a second name for
// it, a full copy made before anything changes), and a save that fails leaves an older
// backup as it was.
class TBackupStage {
 public:
  TBackupStage(const std::string& target, const std::string& dir, const std::string& base);
  ~TBackupStage();
  TBackupStage(const TBackupStage&) = delete;
  TBackupStage& operator=(const TBackupStage&) = delete;

  // Whether the old text is held under the second name.
  bool Made() const { return !name_.empty(); }
  // Once the new file is in place: the old text becomes bak (see BecomeBackup).
  bool Finish(const std::string& target, const std::string& bak);

 private:
  bool MakeLink(const std::string& target, const std::string& name);
  bool MakeCopy(const std::string& target, const std::string& name);
  std::string name_;
};

// The whole text of the open file fd, from its start, wherever its position is.
bool ReadWhole(int fd, std::string& bytes);
// A series of names that never replaces a file: base, then "base.1", "base.2", ..., up to
// maxFreeNumber (far more than anyone keeps; the bound keeps a directory that refuses every
// name finite). The name for number.
constexpr int maxFreeNumber = 9999;
std::string NumberedName(const std::string& base, int number);
// Writes bytes at fd's position in pieces of 16 KiB, so that a failure can be met (and
// injected) part of the way; written tells how far the write got (a failed piece counted
// whole).
bool WriteInPieces(int fd, std::string_view bytes, std::size_t& written);
// A full copy of target as name (made exclusively), with target's permission bits and, where
// the system allows, its owner; flushed to the disk. On failure nothing is left.
bool CopyFileTo(const std::string& target, const std::string& name);
// A full copy of target under a hidden name of its own (".NAME.PID-N.keep"): the old text
// while a save writes the file in place. Its name, or "" when it could not be made.
std::string HiddenCopy(const std::string& target, const std::string& dir, const std::string& base);
// Gives the old text of target held in the file hidden a name the user sees: the first
// free one of "TARGET.old", "TARGET.old.1", "TARGET.old.2", ..., never one that exists.
// The name it got, or "" (the hidden file then stays as it was).
std::string KeepOldText(const std::string& hidden, const std::string& target);

// The file oldText, holding target's previous text, renamed to the backup bak. False when
// that failed: the old text then has the first free name of KeepOldText, or, should even
// that fail, stays where it is.
bool BecomeBackup(const std::string& oldText, const std::string& target, const std::string& bak);

// The hidden files a save makes: the new text on its way, the old file's second name, and
// the old text kept while a file is written in place.
enum class TStageKind { newText, oldText, keptText };
// Whether name is one of the hidden files a save of base makes, by which process, and of
// which kind.
bool IsStageName(std::string_view name, std::string_view base, long& pid, TStageKind& kind);
// Tidies dir of the hidden files that saves of base by processes no longer running left
// behind when they were killed half-way, before the file is looked at: removes their new
// texts and the second names that are the file itself (or copies of its text); an old
// file's second name that is no longer the file holds the only previous text, and an old
// text kept for an in-place write may be all that is left of a half-written file: both get
// their visible name (KeepOldText).
void RemoveDeadLeftovers(const std::string& dir, const std::string& base);

}  // namespace runtime::safe_save
