#pragma once
// Stream registration of the help types, and the hook through which a writer may store each
// cross-reference's target itself.
#include <cstdint>

#include "platform/objects/registry.h"

class TStream;

extern const TStreamRec RTopicPage;     // idTopicPage, TTopicPage
extern const TStreamRec RContextTable;  // idContextTable, TContextTable

// RTopicPage, RContextTable: registered before any help file is read or written.
extern const TStreamRecList HelpTypes;

// Called by TTopicPage::Store for every cross-reference, with its target, in place of the
// record's first two bytes; while it is NullLinkWriter the records are written whole.
using TLinkWriter = void (*)(TStream& s, std::uint16_t target);
void NullLinkWriter(TStream& s, std::uint16_t target);
extern TLinkWriter LinkWriterHook;
