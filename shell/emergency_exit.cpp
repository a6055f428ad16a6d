/*
 * Turns the result of the emergency save into lines a user can read once the screen is gone. Each
 * saved or failed text gives one line, and an empty list comes back when no application is
 * running.
 */
#include "shell/emergency_exit.h"

#include <cstring>

#include "platform/app/program.h"
#include "platform/core/format_str.h"
#include "platform/editors/emergency_save.h"
#include "runtime/paths.h"
#include "shell/shell_texts.h"

namespace {

std::string LineFor(const TSavedAside& saved) {
  // A relative path is expanded, so that the line still tells where the text is once it is read
  // outside the program.
  const std::string where = saved.savedAs.empty() || saved.savedAs.front() == '/'
                                ? saved.savedAs
                                : runtime::FExpand(saved.savedAs);
  // An empty savedAs marks a text that could not be written; only then is the error number put
  // into words.
  if (saved.savedAs.empty()) {
    const std::string name = saved.fileName.empty() ? std::string(txtUntitledText) : saved.fileName;
    return FormatStr(txtNotSavedAside, name, std::strerror(saved.error));
  }
  if (saved.fileName.empty()) return FormatStr(txtUntitledSavedAside, where);
  return FormatStr(txtSavedAside, saved.fileName, where);
}

}  // namespace

std::vector<std::string> SaveUnsavedTextsAside() {
  std::vector<std::string> lines;
  if (!Application) return lines;
  for (const TSavedAside& saved : SaveModifiedAside(*Application, std::string(txtUntitledSaveName)))
    lines.push_back(LineFor(saved));
  return lines;
}
