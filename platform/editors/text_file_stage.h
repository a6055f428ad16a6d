#pragma once
// The pieces of a save (inside the editor module only): the new text's temporary file,
// the old file's second name until the new file is in place, and the clean-up of what a
// save killed half-way left behind.
#include <string>
#include <string_view>

#include "platform/editors/text_file.h"

namespace text_file {

TTextFile::TFaultHooks& Hooks();

// The new text on its way: unnamed while it is written where the system allows that, and
// given a (hidden) name only at the end, to be renamed over the target.
class TTempFile {
 public:
  explicit TTempFile(std::string dir) : dir_(std::move(dir)) {}
  ~TTempFile();
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  bool Create(const std::string& base);
  int Fd() const { return fd_; }
  // Written in pieces, so that a failure can be met (and injected) part of the way.
  bool WriteAll(std::string_view bytes);
  // Gives an unnamed file a name in its directory, so that it can be renamed into place.
  bool Name(const std::string& base);
  bool Close();
  bool RenameTo(const std::string& target);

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
  void Finish(const std::string& bak);

 private:
  bool MakeLink(const std::string& target, const std::string& name);
  bool MakeCopy(const std::string& target, const std::string& name);
  std::string name_;
};

// Whether name is one of the hidden files a save of base makes, and by which process.
bool IsStageName(std::string_view name, std::string_view base, long& pid);
// Removes from dir the hidden files that saves of base by processes no longer running left
// behind when they were killed half-way.
void RemoveDeadLeftovers(const std::string& dir, const std::string& base);

}  // namespace text_file
