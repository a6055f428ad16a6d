/*
 * Shows the items of one colour group and reports the palette index of the focused item. The group
 * comes from the constructor or a cmNewColorItem broadcast and remains the property of the group
 * list. Each move of the focus is written back into the group's Index, so returning to a group
 * finds its last item again.
 */
#include "platform/colorsel/color_item_list.h"

#include <algorithm>

#include "platform/colorsel/colorsel_const.h"
#include "platform/views/group.h"

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* vScrollBar, TColorGroup* group)
    : TListViewer(bounds, 1, nullptr, vScrollBar) {
  // Without this bit the group list's broadcasts would not arrive.
  EventMask |= evBroadcast;
  SetGroup(group);
}

// The remembered item is read first: resetting the range moves the scroll bar, whose
// broadcast comes back here as a focus change that would overwrite it.
void TColorItemList::SetGroup(TColorGroup* group) {
  group_ = group;
  const int remembered = group_ ? group_->Index : 0;
  const int count = group_ ? colorsel::ItemCount(group_->Items.get()) : 0;
  TopItem = 0;
  Focused = 0;
  SetRange(count);
  // The limit covers an Index past the end: 9 with 4 items focuses item 3. An empty group focuses
  // nothing, so no index is broadcast.
  if (count > 0) FocusItemNum(std::min(remembered, count - 1));
  DrawView();
}

const TColorItem* TColorItemList::FocusedItem() const {
  return group_ ? colorsel::ItemAt(group_->Items.get(), Focused) : nullptr;
}

void TColorItemList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  const TColorItem* focused = FocusedItem();
  // Without a group or an item there is nothing to remember, and group_ may be null below this
  // point otherwise.
  if (!focused) return;
  group_->Index = static_cast<std::uint8_t>(Focused);
  // Sends the item's palette index, not its position in the list.
  Message(Owner, evBroadcast, cmNewColorIndex, static_cast<std::intptr_t>(focused->Index));
}

std::string TColorItemList::GetText(int item, int maxLen) {
  const TColorItem* it = group_ ? colorsel::ItemAt(group_->Items.get(), item) : nullptr;
  if (!it) return {};
  return it->Name.substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

void TColorItemList::HandleEvent(TEvent& event) {
  TListViewer::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmNewColorItem)
    SetGroup(static_cast<TColorGroup*>(event.message.infoPtr));
}
