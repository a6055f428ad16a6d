/*
 * Lists a chain of colour groups and reports the focused one to the owner's other views. Pointers
 * handed out here stay valid only while the list lives.
 */
#include "platform/colorsel/color_group_list.h"

#include "platform/colorsel/colorsel_const.h"
#include "platform/views/group.h"

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* vScrollBar, TColorGroup* groups)
    : TListViewer(bounds, 1, nullptr, vScrollBar), groups_(groups) {
  SetRange(colorsel::GroupCount(groups_.get()));
}

TColorGroup* TColorGroupList::FocusedGroup() const {
  return colorsel::GroupAt(groups_.get(), Focused);
}

void TColorGroupList::FocusItem(int item) {
  // The base class moves the focus first, so that FocusedGroup finds the new group.
  TListViewer::FocusItem(item);
  if (TColorGroup* group = FocusedGroup()) Message(Owner, evBroadcast, cmNewColorItem, group);
}

std::string TColorGroupList::GetText(int item, int maxLen) {
  const TColorGroup* group = colorsel::GroupAt(groups_.get(), item);
  if (!group) return {};
  // A negative maxLen becomes 0; cast directly, it would turn into a huge length and return the
  // whole name.
  return group->Name.substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}
