#pragma once
// TFileList: the file dialog's list of one directory (platform/stddlg/dir_listing.h) in two
// columns. Moving the focus broadcasts cmFileFocused; choosing an entry (double click,
// Space) broadcasts cmFileDoubleClicked. Both carry the list as infoPtr, and the
// receivers ask it for the focused entry.
#include <string>
#include <string_view>

#include "platform/stddlg/dir_listing.h"
#include "platform/views/list_viewer.h"

class TFileList : public TListViewer {
 public:
  // scrollBar (not owned) follows the focused entry; it may be horizontal.
  TFileList(const TRect& bounds, TScrollBar* scrollBar);

  // Lists directory (absolute) with the pattern. False when it could not be read: the list
  // is then empty.
  bool ReadDirectory(std::string_view directory, std::string_view wildcard);

  const std::string& Directory() const { return directory_; }
  const std::string& Wildcard() const { return wildcard_; }
  const TDirListing& Listing() const { return listing_; }
  // The focused entry, or nullptr while the list is empty.
  const TSearchRec* FocusedEntry() const;
  // Focuses the entry with this exact name (a directory's without its '/'); false if none.
  bool FocusName(std::string_view name);

  void FocusItem(int item) override;
  // An entry's name as it shows (stddlg::ListedName).
  std::string GetText(int item, int maxLen) override;
  bool TextsInUtf8() const override;

 protected:
  void SelectItem(int item) override;

 private:
  std::string directory_;
  std::string wildcard_;
  TDirListing listing_;
};
