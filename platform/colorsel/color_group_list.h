#pragma once
// TColorGroupList: the colour dialog's list of groups. It owns the group chain. Moving the
// focus broadcasts cmNewColorItem with the group now focused (infoPtr).
#include <memory>
#include <string>

#include "platform/colorsel/color_items.h"
#include "platform/views/list_viewer.h"

class TColorGroupList : public TListViewer {
 public:
  // Takes ownership of groups.
  TColorGroupList(const TRect& bounds, TScrollBar* vScrollBar, TColorGroup* groups);

  TColorGroup* Groups() const { return groups_.get(); }
  TColorGroup* FocusedGroup() const;

  void FocusItem(int item) override;
  std::string GetText(int item, int maxLen) override;

 private:
  std::unique_ptr<TColorGroup> groups_;
};
