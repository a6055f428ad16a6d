#pragma once
// The whole compiler as one call: sources in, help file bytes or reports out.
#include <string>
#include <vector>

#include "tools/helpc/help_source.h"

namespace helpc {

struct SourceFile {
  std::string Name;  // as reports show it
  std::string Text;  // UTF-8
};

struct CompileResult {
  std::vector<Diagnostic> Diagnostics;
  std::string Bytes;  // the help file; empty when there is any report

  bool Ok() const { return Diagnostics.empty(); }
};

// The help stream types must be registered.
CompileResult CompileHelp(const std::vector<SourceFile>& sources);

}  // namespace helpc
