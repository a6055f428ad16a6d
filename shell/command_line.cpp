/*
 * Sorts the parameters into options and file names, then turns one file name at a time into an
 * action.
 */
#include "shell/command_line.h"

#include "runtime/params.h"
#include "runtime/paths.h"
#include "shell/edit_windows.h"

TCommandLine ReadCommandLine(const std::vector<std::string>& params) {
  TCommandLine line;
  bool options = true;
  for (const std::string& p : params) {
    // After the first "--" both option tests fail, so a second "--" or a later "--cp437" is kept
    // as a file name.
    if (options && p == endOfOptions)
      options = false;
    else if (options && p == rawBytesOption)
      line.rawBytes = true;
    else
      line.files.push_back(p);
  }
  return line;
}

std::vector<std::string> ProgramParams() {
  std::vector<std::string> params;
  for (int i = 1; i <= runtime::ParamCount(); ++i) params.push_back(runtime::ParamStr(i));
  return params;
}

TParamAction InterpretParameter(std::string_view param, std::string_view currentDir) {
  std::string name(param);
  // back() is undefined on an empty string, hence the empty test first.
  if (!name.empty() && name.back() == '/') name += defaultFileWildCard;
  if (name.find_first_of("?*") != std::string::npos) return {TParamAction::TKind::chooseFile, name};
  return {TParamAction::TKind::openFile, runtime::FExpand(name, currentDir)};
}
