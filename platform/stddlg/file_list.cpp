/*
 * Holds one directory listing and maps the viewer's item numbers onto it. ReadDirectory replaces
 * the listing and starts again at item 0. Focus changes and choices go to the owner as broadcasts
 * carrying this list, and receivers read the entry back through FocusedEntry.
 */
#include "platform/stddlg/file_list.h"

#include "platform/stddlg/file_info.h"
#include "platform/stddlg/stddlg_const.h"
#include "platform/views/group.h"
#include "runtime/text_columns.h"

namespace {
constexpr int kColumns = 2;
}

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, kColumns, nullptr, scrollBar) {}

bool TFileList::ReadDirectory(std::string_view directory, std::string_view wildcard) {
  directory_.assign(directory);
  if (directory_.empty() || directory_.back() != '/') directory_ += '/';
  wildcard_.assign(wildcard);
  listing_ = stddlg::ReadDirectory(directory_, wildcard_);
  TopItem = 0;
  Focused = 0;
  SetRange(static_cast<int>(listing_.Entries.size()));
  FocusItemNum(0);
  // An empty listing has no item to focus, so the broadcast is sent from here; receivers then get
  // nullptr from FocusedEntry.
  if (Range == 0) Message(Owner, evBroadcast, cmFileFocused, this);
  DrawView();
  return listing_.Readable;
}

const TSearchRec* TFileList::FocusedEntry() const {
  if (Focused < 0 || Focused >= static_cast<int>(listing_.Entries.size())) return nullptr;
  return &listing_.Entries[static_cast<std::size_t>(Focused)];
}

bool TFileList::FocusName(std::string_view name) {
  for (std::size_t i = 0; i < listing_.Entries.size(); ++i) {
    if (listing_.Entries[i].Name == name) {
      FocusItemNum(static_cast<int>(i));
      DrawView();
      return true;
    }
  }
  return false;
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  // The base class goes first, so that receivers calling FocusedEntry during the broadcast see the
  // new entry.
  Message(Owner, evBroadcast, cmFileFocused, this);
}

std::string TFileList::GetText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(listing_.Entries.size())) return {};
  const TSearchRec& rec = listing_.Entries[static_cast<std::size_t>(item)];
  std::string text = stddlg::ListedName(rec);
  // The cut falls between whole characters; a negative maxLen leaves the name uncut.
  if (maxLen >= 0) text.resize(grapheme::FrontWithin(text, maxLen));
  return text;
}

bool TFileList::TextsInUtf8() const { return true; }

void TFileList::SelectItem(int) { Message(Owner, evBroadcast, cmFileDoubleClicked, this); }
