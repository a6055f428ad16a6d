#include "shell/command_line.h"

#include "runtime/paths.h"
#include "shell/edit_windows.h"

namespace {

std::string CutToFileNameLength(std::string text) {
  if (text.size() > shellFileNameMax) text.resize(shellFileNameMax);
  return text;
}

}  // namespace

TParamAction InterpretParameter(std::string_view param, std::string_view currentDir) {
  std::string name = CutToFileNameLength(std::string(param));
  if (!name.empty() && name.back() == '/')
    name = CutToFileNameLength(name + std::string(defaultFileWildCard));
  if (name.find_first_of("?*") != std::string::npos)
    return {TParamAction::TKind::chooseFile, name};
  return {TParamAction::TKind::openFile, runtime::FExpand(name, currentDir)};
}
