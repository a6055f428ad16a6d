#include "platform/stddlg/file_input_line.h"

#include "platform/stddlg/file_list.h"
#include "platform/stddlg/stddlg_const.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
  EventMask |= evBroadcast;
}

void TFileInputLine::HandleEvent(TEvent& event) {
  TInputLine::HandleEvent(event);
  if (event.what != evBroadcast || event.message.command != cmFileFocused ||
      !event.message.infoPtr || GetState(sfSelected))
    return;
  const auto* list = static_cast<const TFileList*>(event.message.infoPtr);
  const TSearchRec* entry = list->FocusedEntry();
  if (!entry) return;
  SetText(entry->Directory ? entry->Name + "/" + list->Wildcard() : entry->Name);
  DrawView();
}
