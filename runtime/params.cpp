/*
 * Keeps the command line and answers for it, for the program's own path and for the environment.
 * InitParams fills the list that the parameter functions read, so it has to run before them. The
 * program's path comes from the kernel's link, and the stored first argument is used only when
 * that gives nothing.
 */
#include "runtime/params.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/file_search.h"
#include "runtime/paths.h"

namespace runtime {
namespace {

std::vector<std::string>& Args() {
  static std::vector<std::string> args;
  return args;
}

// PATH separates its entries with ':', the file search with ';'.
std::string PathAsSearchList() {
  std::string list = GetEnv("PATH");
  for (char& c : list) {
    if (c == ':') c = ';';
  }
  return list;
}

}  // namespace

void InitParams(int argc, char** argv) { Args().assign(argv, argv + (argc > 0 ? argc : 0)); }

int ParamCount() {
  const auto count = static_cast<int>(Args().size());
  // The first element is the program's name and is not counted; an empty list gives 0, not -1.
  return count > 0 ? count - 1 : 0;
}

std::string ParamStr(int n) {
  if (n == 0) return ProgramPath();
  if (n < 0 || n > ParamCount()) return {};
  return Args()[static_cast<std::size_t>(n)];
}

std::string SelfExePath() {
  std::string buffer(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path without reporting it, so a completely filled buffer counts as a
  // failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return {};
  buffer.resize(static_cast<std::size_t>(n));
  return buffer;
}

std::string ProgramPath() {
  std::string path = SelfExePath();
  if (!path.empty()) return path;
  return Args().empty() ? std::string{} : LocateProgram(Args().front());
}

std::string LocateProgram(std::string_view argv0) {
  if (argv0.empty()) return {};
  // A name with a slash is already a path, so PATH is not consulted.
  if (argv0.find('/') != std::string_view::npos) return FExpand(argv0);
  const std::string found = FSearch(argv0, PathAsSearchList());
  return found.empty() ? std::string{} : FExpand(found);
}

std::string GetEnv(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? std::string(value) : std::string{};
}

int DosMajorVersion() { return 7; }

}  // namespace runtime
