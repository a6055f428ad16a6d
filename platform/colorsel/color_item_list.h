#pragma once
// TColorItemList: the items of the focused group. It follows cmNewColorItem broadcasts,
// focusing the item the group had last; moving the focus remembers it in the group and
// broadcasts cmNewColorIndex with the item's palette entry (infoLong).
#include <string>

#include "platform/colorsel/color_items.h"
#include "platform/views/list_viewer.h"

class TColorItemList : public TListViewer {
 public:
  TColorItemList(const TRect& bounds, TScrollBar* vScrollBar, TColorGroup* group);

  TColorGroup* Group() const { return group_; }
  // Shows group's items (nullptr: none) and focuses its remembered item.
  void SetGroup(TColorGroup* group);
  const TColorItem* FocusedItem() const;

  void FocusItem(int item) override;
  std::string GetText(int item, int maxLen) override;
  void HandleEvent(TEvent& event) override;

 private:
  TColorGroup* group_ = nullptr;  // owned by the group list
};
