#include "platform/editors/emergency_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/editors/file_editor.h"
#include "runtime/paths.h"
#include "runtime/safe_save_stage.h"

namespace {

constexpr std::string_view kAsideSuffix = ".save";
// The longest part of the name that the hidden file written first takes from its name:
// room left for its hidden prefix and suffix under any system's limit of a name.
constexpr std::size_t kStemLength = 200;

// The same name in another directory.
std::string Beside(const std::string& path, const std::string& name) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// Where a text goes when its first place takes no new file (its directory removed since,
// not the user's to write, or full): the current directory, the home directory, the
// temporary directory, under the same name.
std::vector<std::string> FallbackPlaces(const std::string& first) {
  const std::string name = runtime::NameOf(first);
  std::vector<std::string> places{name};
  for (const char* variable : {"HOME", "TMPDIR"}) {
    const char* dir = std::getenv(variable);
    if (dir && *dir == '/') places.push_back(std::string(dir) + "/" + name);
  }
  places.push_back("/tmp/" + name);
  return places;
}

// The text written aside at place, or, where the file's own name with the suffix is too
// long for a name, under shortName there.
std::string WriteAsideAt(const std::string& place, const std::string& shortName,
                         std::string_view bytes, int& error) {
  std::string written = WriteAside(place, bytes, error);
  if (written.empty() && error == ENAMETOOLONG)
    written = WriteAside(Beside(place, runtime::NameOf(shortName)), bytes, error);
  return written;
}

// The text written aside at first, else at the first fallback place that takes it; the
// error is that of the first place.
std::string WriteAsideSomewhere(const std::string& first, const std::string& shortName,
                                std::string_view bytes, int& error) {
  std::string written = WriteAsideAt(first, shortName, bytes, error);
  if (!written.empty()) return written;
  for (const std::string& place : FallbackPlaces(first)) {
    if (place == first) continue;
    int ignored = 0;
    written = WriteAsideAt(place, shortName, bytes, ignored);
    if (!written.empty()) return written;
  }
  return {};
}

void CollectModified(TGroup& group, std::vector<TFileEditor*>& editors) {
  group.ForEach([&](TView* v) {
    if (auto* editor = dynamic_cast<TFileEditor*>(v)) {
      if (editor->Modified() && !editor->IsClipboard()) editors.push_back(editor);
    } else if (auto* sub = dynamic_cast<TGroup*>(v)) {
      CollectModified(*sub, editors);
    }
  });
}

}  // namespace

std::string WriteAside(const std::string& base, std::string_view bytes, int& error) {
  // Written whole under a hidden name first and only then given its name, so that a rescue
  // cut short leaves no empty or partial file under a name that says it holds the text.
  runtime::safe_save::TTempFile temp(runtime::DirOf(base));
  if (!temp.Create(runtime::NameOf(base).substr(0, kStemLength), true) || !temp.WriteAll(bytes) ||
      fsync(temp.Fd()) != 0) {
    error = errno;
    return {};
  }
  for (int number = 0; number <= runtime::safe_save::maxFreeNumber; ++number) {
    const std::string name = runtime::safe_save::NumberedName(base, number);
    if (temp.LinkAs(name)) return name;
    if (errno != EEXIST) {
      error = errno;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

std::vector<TSavedAside> SaveModifiedAside(TGroup& group, const std::string& untitledName) {
  std::vector<TFileEditor*> editors;
  CollectModified(group, editors);
  std::vector<TSavedAside> saved;
  for (TFileEditor* editor : editors) {
    TSavedAside entry;
    entry.fileName = editor->FileName;
    const std::string base =
        entry.fileName.empty() ? untitledName : entry.fileName + std::string(kAsideSuffix);
    // The bytes as held, which is how the file is written, so a UTF-8 text is rescued as
    // UTF-8; nothing needs memory here.
    entry.savedAs = WriteAsideSomewhere(base, untitledName, editor->FileBytes(), entry.error);
    saved.push_back(std::move(entry));
  }
  return saved;
}
