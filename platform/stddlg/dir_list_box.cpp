/*
 * Holds one directory tree and serves it to the base list viewer by index: NewDirectory replaces
 * the tree, the text and selection queries answer from it, and choices and focus changes go to the
 * owner as messages.
 */
#include "platform/stddlg/dir_list_box.h"

#include "platform/stddlg/stddlg_const.h"
#include "platform/views/group.h"
#include "runtime/text_columns.h"

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* vScrollBar)
    : TListViewer(bounds, 1, nullptr, vScrollBar) {}

bool TDirListBox::NewDirectory(std::string_view directory) {
  tree_ = stddlg::ReadDirTree(directory);
  // The old positions may lie past the end of the new tree, so they go back to 0 before the range
  // and the focus are set from it.
  TopItem = 0;
  Focused = 0;
  SetRange(static_cast<int>(tree_.Entries.size()));
  FocusItemNum(tree_.Current);
  DrawView();
  return tree_.Readable;
}

std::string TDirListBox::FocusedDirectory() const {
  if (Focused < 0 || Focused >= static_cast<int>(tree_.Entries.size())) return {};
  return tree_.Entries[static_cast<std::size_t>(Focused)].Directory;
}

std::string TDirListBox::GetText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(tree_.Entries.size())) return {};
  std::string text = tree_.Entries[static_cast<std::size_t>(item)].Text;
  // A negative maxLen leaves the line uncut.
  if (maxLen >= 0) text.resize(grapheme::FrontWithin(text, maxLen));
  return text;
}

bool TDirListBox::TextsInUtf8() const { return true; }

// The directory the dialog is in stays marked while the focus moves over the tree.
bool TDirListBox::IsSelected(int item) { return item == tree_.Current; }

void TDirListBox::SelectItem(int) { Message(Owner, evCommand, cmDirChange, this); }

void TDirListBox::SetState(std::uint16_t aState, bool enable) {
  TListViewer::SetState(aState, enable);
  if (aState & sfFocused)
    Message(Owner, evBroadcast, cmDirSelection, static_cast<std::intptr_t>(enable ? 1 : 0));
}
