/*
 * Parses the sources into one HelpSource, checks them together and writes the help file to memory;
 * any report from the first two steps ends the work before writing.
 */
#include "tools/helpc/compile.h"

#include "platform/objects/memory_stream.h"
#include "tools/helpc/help_writer.h"

namespace helpc {

CompileResult CompileHelp(const std::vector<SourceFile>& sources) {
  HelpSource source;
  for (const SourceFile& f : sources) ParseHelpSource(f.Text, f.Name, source);
  CheckHelpSource(source);
  CompileResult result;
  result.Diagnostics = std::move(source.Diagnostics);
  if (!result.Ok()) return result;

  TMemoryStream out;
  WriteHelpFile(source, out);
  if (!out.Ok()) {
    const std::string where = sources.empty() ? std::string("helpc") : sources.front().Name;
    result.Diagnostics.push_back(
        {where, 0,
         "the help file could not be written (stream status " + std::to_string(out.Status) + ")"});
    return result;
  }
  result.Bytes.assign(out.Bytes().begin(), out.Bytes().end());
  return result;
}

}  // namespace helpc
