/*
 * Holds one name in two forms, its bytes and the text shown for them, and gives out the bytes only
 * while the line still contains that text. Unless the line is selected, broadcasts from the file
 * list replace both.
 */
#include "platform/stddlg/file_input_line.h"

#include "platform/stddlg/file_list.h"
#include "platform/stddlg/stddlg_const.h"
#include "runtime/utf8_text.h"

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
  EventMask |= evBroadcast;
}

void TFileInputLine::SetName(std::string_view bytes) {
  bytes_.assign(bytes);
  SetText(utf8_text::ShownName(bytes));
  shown_ = Data;
}

const std::string* TFileInputLine::NameBytes() const { return Data == shown_ ? &bytes_ : nullptr; }

void TFileInputLine::HandleEvent(TEvent& event) {
  TInputLine::HandleEvent(event);
  if (event.what != evBroadcast || event.message.command != cmFileFocused ||
      !event.message.infoPtr || GetState(sfSelected))
    return;
  const auto* list = static_cast<const TFileList*>(event.message.infoPtr);
  const TSearchRec* entry = list->FocusedEntry();
  if (!entry) return;
  SetName(entry->Directory ? entry->Name + "/" + list->Wildcard() : entry->Name);
  DrawView();
}
