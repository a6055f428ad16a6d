/*
 * Ties the number and name of each stored help type to its loader, and sets the default link hook,
 * which writes nothing.
 */
#include "help/help_types.h"

#include "help/context_table.h"
#include "help/help_file.h"
#include "help/topic_page.h"

const TStreamRec RTopicPage{idTopicPage, "TTopicPage", &TTopicPage::Load};
const TStreamRec RContextTable{idContextTable, "TContextTable", &TContextTable::Load};

namespace {
const TStreamRec* const kRecords[] = {&RTopicPage, &RContextTable};
}
const TStreamRecList HelpTypes{kRecords};

void NullLinkWriter(TStream&, std::uint16_t) {}

TLinkWriter LinkWriterHook = NullLinkWriter;
