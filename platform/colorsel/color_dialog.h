#pragma once
// TColorDialog: the dialog "Colors" that edits a palette. The group list (left) and the
// item list (middle) pick a palette entry; the foreground and background selectors
// (right; on a monochrome screen the monochrome selector instead) change it, and the
// sample below shows it at once.
//
// The data record is the palette: a length byte and up to 135 attributes (136 bytes).
// SetData copies it in; GetData copies the edited palette string out (the length byte and
// that many entries). The selection (the group,
// and every group's item) is taken from ColorIndexes when the dialog is made and kept
// there whenever a run of it ends.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colorsel/color_items.h"
#include "platform/colorsel/colorsel_const.h"
#include "platform/dialogs/dialog.h"

class TColorDisplay;
class TColorGroupList;
class TColorItemList;
class TColorSelector;
class TLabel;
class TMonoSelector;

class TColorDialog : public TDialog {
 public:
  // palette: a length-prefixed palette to start with (may be empty); groups: taken over.
  TColorDialog(std::string_view palette, TColorGroup* groups);

  TColorDisplay* Display = nullptr;  // subviews, owned like the others
  TColorGroupList* Groups = nullptr;
  TColorItemList* Items = nullptr;
  TColorSelector* ForSel = nullptr;
  TColorSelector* BakSel = nullptr;
  TMonoSelector* MonoSel = nullptr;
  TLabel* ForLabel = nullptr;
  TLabel* BakLabel = nullptr;
  TLabel* MonoLabel = nullptr;

  // The palette as edited so far: a length byte and the entries.
  const std::array<std::uint8_t, colorDialogDataSize>& Pal() const { return pal_; }

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  std::uint16_t Execute() override;
  void HandleEvent(TEvent& event) override;

  // Copies the selection into ColorIndexes, and applies ColorIndexes (when it was made for
  // as many groups) to the lists.
  void GetIndexes() const;
  void SetIndexes();

 private:
  void InsertLists(TColorGroup* groups);
  void InsertSelectors();
  void ShowEntry(int index);
  void LoadPalette(const std::uint8_t* lengthPrefixed, std::size_t available);

  std::array<std::uint8_t, colorDialogDataSize> pal_{};
  int entry_ = 0;  // the palette entry being edited, 0 for none
};
