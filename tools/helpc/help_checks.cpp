/*
 * Runs the checks that need all topics at once, one pass for each kind of mistake. A pass adds
 * reports and goes on, so a single run shows the mistakes of every pass. The maps hold pointers
 * into source.Topics, which stay valid because the checks append to Diagnostics alone.
 */
#include <map>
#include <string>

#include "help/help_file.h"
#include "tools/helpc/help_source.h"

namespace helpc {
namespace {

void Report(HelpSource& source, const std::string& file, int line, std::string message) {
  source.Diagnostics.push_back(Diagnostic{file, line, std::move(message)});
}

void CheckTopicNames(HelpSource& source) {
  std::map<std::string, const Topic*> seen;
  for (const Topic& t : source.Topics) {
    // emplace keeps the existing entry, so a third definition is also reported against the first.
    const auto [it, fresh] = seen.emplace(t.Name, &t);
    if (!fresh)
      Report(source, t.File, t.Line,
             "topic '" + t.Name + "' is already defined at " + it->second->File + ":" +
                 std::to_string(it->second->Line));
  }
}

void CheckContexts(HelpSource& source) {
  std::map<std::uint16_t, const Topic*> owner;
  std::size_t count = 0;
  for (const Topic& t : source.Topics)
    for (const ContextUse& c : t.Contexts) {
      const auto [it, fresh] = owner.emplace(c.Number, &t);
      if (fresh) {
        // Counts distinct contexts and compares for equality, so the limit is reported once, at
        // the first context beyond it.
        if (++count == static_cast<std::size_t>(kMaxContextSlots) + 1)
          Report(source, t.File, c.Line,
                 "more than " + std::to_string(kMaxContextSlots) + " contexts in one help file");
        continue;
      }
      const std::string number = std::to_string(c.Number);
      // A context written as 12 is shown as 12, one written as 0x0C as "0x0C (12)".
      const std::string shown = c.Spelling == number ? number : c.Spelling + " (" + number + ")";
      Report(source, t.File, c.Line,
             "context " + shown + " already belongs to topic '" + it->second->Name + "'");
    }
}

void CheckReferences(HelpSource& source) {
  std::map<std::string, const Topic*> byName;
  for (const Topic& t : source.Topics) byName.emplace(t.Name, &t);
  for (const Topic& t : source.Topics)
    for (const CrossRef& r : t.Refs)
      if (!byName.contains(r.Target))
        Report(source, t.File, r.Line, "cross-reference to unknown topic '" + r.Target + "'");
}

void CheckText(HelpSource& source) {
  // A lone '|' line counts as text, since its line end makes the length 1.
  for (const Topic& t : source.Topics)
    if (t.TextLen == 0) Report(source, t.File, t.Line, "topic '" + t.Name + "' has no text");
}

}  // namespace

void CheckHelpSource(HelpSource& source) {
  CheckTopicNames(source);
  CheckContexts(source);
  CheckReferences(source);
  CheckText(source);
}

}  // namespace helpc
