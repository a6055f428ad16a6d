#pragma once
// A text file as the editors see it: loaded whole into the text model's bytes, within the
// memory the editors may take, and saved through the system's safe save
// (runtime/safe_save.h), which tells how no failure can cost data.
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/safe_save.h"

class TTextFile {
 public:
  enum class TLoad { ok, readError, tooLarge, noMemory };
  using TSave = runtime::TSaveResult;
  using TStamp = runtime::TFileStamp;
  using TFaultHooks = runtime::TSaveFaultHooks;

  // Reads the regular file at path; more than limit bytes is tooLarge (known from its size
  // before anything is read). A missing file, a directory or a device is a readError;
  // noMemory when memory for the bytes cannot be had (bytes is then left as it was). stamp,
  // when given, is the file that was read.
  static TLoad Load(const std::string& path, std::size_t limit, std::string& bytes,
                    TStamp* stamp = nullptr);
  static TStamp StampOf(const std::string& path) { return runtime::FileStampOf(path); }
  static TSave Save(const std::string& path, std::string_view bytes, bool backup) {
    return runtime::SaveFileSafely(path, bytes, backup);
  }
  static std::string BackupName(std::string_view path) { return runtime::BackupName(path); }
  static std::string ResolveLinks(const std::string& path) { return runtime::ResolveLinks(path); }
  // The save's faults for tests; a test world's reset clears them.
  static void SetFaultHooks(TFaultHooks hooks);
};
