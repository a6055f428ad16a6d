#pragma once
// TDirListBox: the change-directory dialog's tree (platform/stddlg/dir_tree.h). Choosing an
// entry (double click, Space) asks the dialog to change into it with cmDirChange; gaining
// and losing the focus broadcast cmDirSelection (infoLong 1 or 0) so the dialog can make
// "Chdir" the default button meanwhile.
#include <string>
#include <string_view>

#include "platform/stddlg/dir_tree.h"
#include "platform/views/list_viewer.h"

class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* vScrollBar);

  // Shows the tree of directory (absolute) with its own entry focused. False when its
  // subdirectories could not be read; the way down to it is shown all the same.
  bool NewDirectory(std::string_view directory);

  const TDirTree& Tree() const { return tree_; }
  // The directory the focused entry stands for.
  std::string FocusedDirectory() const;

  // An entry's line of the tree as it shows, in UTF-8.
  std::string GetText(int item, int maxLen) override;
  bool TextsInUtf8() const override;
  bool IsSelected(int item) override;
  void SetState(std::uint16_t aState, bool enable) override;

 protected:
  void SelectItem(int item) override;

 private:
  TDirTree tree_;
};
