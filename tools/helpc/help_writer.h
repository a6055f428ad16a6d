#pragma once
// Writes a checked help source as a help file: signature, size, table position, the topic
// pages through Put in source order from offset 12, then the context table sorted by
// unsigned context number.
#include "tools/helpc/help_source.h"

class TStream;

namespace helpc {

// source must have passed CheckHelpSource without a report; the help stream types must be
// registered. Writes from position 0; the stream's status tells whether every write worked.
void WriteHelpFile(const HelpSource& source, TStream& s);

}  // namespace helpc
