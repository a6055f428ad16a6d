#include "shell/command_line.h"

#include "runtime/paths.h"
#include "shell/edit_windows.h"

TParamAction InterpretParameter(std::string_view param, std::string_view currentDir) {
  std::string name(param);
  if (!name.empty() && name.back() == '/') name += defaultFileWildCard;
  if (name.find_first_of("?*") != std::string::npos)
    return {TParamAction::TKind::chooseFile, name};
  return {TParamAction::TKind::openFile, runtime::FExpand(name, currentDir)};
}
