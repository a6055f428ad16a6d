#include "help/help_types.h"

#include "help/context_table.h"
#include "help/help_file.h"
#include "help/topic_page.h"

const TStreamRec RTopicPage{idTopicPage, "TTopicPage", &TTopicPage::Load};
const TStreamRec RContextTable{idContextTable, "TContextTable", &TContextTable::Load};

void RegisterHelpTypes() {
  RegisterType(RTopicPage);
  RegisterType(RContextTable);
}

void NullLinkWriter(TStream&, std::uint16_t) {}

TLinkWriter LinkWriterHook = NullLinkWriter;
