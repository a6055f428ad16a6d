#include "shell/emergency_exit.h"

#include <cstring>
#include <string_view>

#include "platform/app/program.h"
#include "platform/editors/emergency_save.h"
#include "runtime/paths.h"
#include "shell/shell_texts.h"

namespace {

// The template with each "%s" replaced by the next argument.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 2, "%s") == 0 && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string LineFor(const TSavedAside& saved) {
  const std::string where = saved.savedAs.empty() || saved.savedAs.front() == '/'
                                ? saved.savedAs
                                : runtime::FExpand(saved.savedAs);
  if (saved.savedAs.empty()) {
    const std::string name = saved.fileName.empty() ? std::string(txtUntitledText) : saved.fileName;
    return Fill(txtNotSavedAside, {name, std::strerror(saved.error)});
  }
  if (saved.fileName.empty()) return Fill(txtUntitledSavedAside, {where});
  return Fill(txtSavedAside, {saved.fileName, where});
}

}  // namespace

std::vector<std::string> SaveUnsavedTextsAside() {
  std::vector<std::string> lines;
  if (!Application) return lines;
  for (const TSavedAside& saved : SaveModifiedAside(*Application, std::string(txtUntitledSaveName)))
    lines.push_back(LineFor(saved));
  return lines;
}
