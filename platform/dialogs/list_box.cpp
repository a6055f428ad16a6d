/*
 * Feeds a list viewer from a vector of strings that belongs either to the caller or to the list
 * box. list_ is the list shown; owned_ is set only when the list box must free it, and then both
 * point to the same vector. A new list comes in through NewList, which resets the range and focus,
 * and the viewer fetches its rows with GetText.
 */
#include "platform/dialogs/list_box.h"

#include <algorithm>
#include <cstring>

#include "platform/dialogs/dialogs_const.h"

const TStreamRec RListBox{otListBox, "TListBox", &TListBox::Build};

TObject* TListBox::Build(TStream& s) { return new TListBox(s); }

const TStreamRec* TListBox::GetStreamRec() const { return &RListBox; }

namespace {
// The most items a stored list box may announce; a list viewer's range is 16-bit.
constexpr std::uint32_t maxStoredItems = 0x7FFF;
}  // namespace

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TListViewer(bounds, numCols, nullptr, vScrollBar) {
  SetRange(0);
}

TListBox::TListBox(TStream& s) : TListViewer(s) {
  std::uint16_t count = s.ReadCount16(1, maxStoredItems);
  auto list = std::make_unique<TStringList>();
  for (std::uint16_t i = 0; i < count && s.Ok(); ++i) list->push_back(s.ReadStr());
  // A failed read leaves an empty list rather than part of one.
  if (!s.Ok()) list->clear();
  int focused = Focused;
  owned_ = std::move(list);
  list_ = owned_.get();
  Range = static_cast<int>(list_->size());
  // An empty list is handled apart, because std::clamp needs its upper bound not to lie below the
  // lower one. The positions are set directly, since NewList would move the focus to item 0.
  Focused = Range > 0 ? std::clamp(focused, 0, Range - 1) : 0;
  TopItem = Range > 0 ? std::clamp(TopItem, 0, Range - 1) : 0;
}

void TListBox::Store(TStream& s) const {
  TListViewer::Store(s);
  std::size_t count = list_ ? std::min<std::size_t>(list_->size(), maxStoredItems) : 0;
  s.WriteU16(static_cast<std::uint16_t>(count));
  for (std::size_t i = 0; i < count; ++i) s.WriteStr((*list_)[i]);
}

std::size_t TListBox::DataSize() { return sizeof(TListBoxRec); }

void TListBox::GetData(void* rec) {
  TListBoxRec r;
  // The record carries the pointer, not a copy of the strings, so it is good only as long as the
  // list itself.
  r.items = list_;
  r.selection = static_cast<std::uint16_t>(Focused);
  std::memcpy(rec, &r, sizeof r);
}

void TListBox::SetData(const void* rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  NewList(r.items);
  // NewList has just focused item 0, so the selection must follow it. A selection of 9 in a list
  // of 4 focuses item 3.
  if (Range > 0) FocusItem(std::min<int>(r.selection, Range - 1));
  DrawView();
}

std::string TListBox::GetText(int item, int maxLen) {
  // The test uses the list's present size, not Range, as the caller may have changed its own list
  // since NewList.
  if (!list_ || item < 0 || item >= static_cast<int>(list_->size()) || maxLen <= 0) return {};
  return (*list_)[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(maxLen));
}

void TListBox::NewList(TStringList* list) {
  // Handing back the owned list, as SetData does with a record from GetData, must not free it.
  if (list != owned_.get()) owned_.reset();
  list_ = list;
  SetRange(list_ ? static_cast<int>(std::min<std::size_t>(list_->size(), maxStoredItems)) : 0);
  if (Range > 0) FocusItem(0);
  DrawView();
}

void TListBox::NewList(std::unique_ptr<TStringList> list) {
  TStringList* p = list.get();
  NewList(p);
  // Ownership is taken last: NewList frees the previous list, and until then the parameter keeps
  // the new one alive.
  owned_ = std::move(list);
}
