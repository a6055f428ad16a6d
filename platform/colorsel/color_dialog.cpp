/*
 * Lets the user pick a palette entry by group and item and edit its colour in the dialog's own
 * copy of the palette. That copy, pal_, holds a length byte followed by the entries; SetData fills
 * it and GetData hands it back. The lists report a choice through the cmNewColorIndex broadcast,
 * which points the sample display at the matching byte of pal_. ColorIndexes carries the list
 * positions from one dialog to the next: the constructor restores them and Execute saves them.
 */
#include "platform/colorsel/color_dialog.h"

#include <algorithm>
#include <cstring>

#include "platform/app/program.h"
#include "platform/colorsel/color_display.h"
#include "platform/colorsel/color_group_list.h"
#include "platform/colorsel/color_indexes.h"
#include "platform/colorsel/color_item_list.h"
#include "platform/colorsel/color_selector.h"
#include "platform/colorsel/mono_selector.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/label.h"

namespace {

constexpr char kTitle[] = "Colors";
constexpr char kSampleText[] = "Text ";

}  // namespace

TColorDialog::TColorDialog(std::string_view palette, TColorGroup* groups)
    : TDialog(TRect(0, 0, 61, 18), kTitle) {
  Options |= ofCentered;
  LoadPalette(reinterpret_cast<const std::uint8_t*>(palette.data()), palette.size());
  InsertLists(groups);
  InsertSelectors();
  Insert(new TButton(TRect(36, 15, 46, 17), "O~K~", cmOK, bfDefault));
  Insert(new TButton(TRect(48, 15, 58, 17), "Cancel", cmCancel, bfNormal));
  SelectNext(false);
  // Comes last because it works on the group list, and a focus change may lead to ShowEntry, which
  // needs Display.
  SetIndexes();
}

void TColorDialog::InsertLists(TColorGroup* groups) {
  auto* groupBar = new TScrollBar(TRect(18, 3, 19, 14));
  Insert(groupBar);
  Groups = new TColorGroupList(TRect(3, 3, 18, 14), groupBar, groups);
  Insert(Groups);
  Insert(new TLabel(TRect(2, 2, 8, 3), "~G~roup", Groups));

  auto* itemBar = new TScrollBar(TRect(41, 3, 42, 14));
  Insert(itemBar);
  // Groups must exist by now: the item list starts with the items of its focused group.
  Items = new TColorItemList(TRect(21, 3, 41, 14), itemBar, Groups->FocusedGroup());
  Insert(Items);
  Insert(new TLabel(TRect(20, 2, 25, 3), "~I~tem", Items));
}

void TColorDialog::InsertSelectors() {
  ForSel = new TColorSelector(TRect(45, 3, 57, 7), csForeground);
  Insert(ForSel);
  ForLabel = new TLabel(TRect(45, 2, 57, 3), "~F~oreground", ForSel);
  Insert(ForLabel);
  BakSel = new TColorSelector(TRect(45, 9, 57, 11), csBackground);
  Insert(BakSel);
  BakLabel = new TLabel(TRect(45, 8, 57, 9), "~B~ackground", BakSel);
  Insert(BakLabel);
  Display = new TColorDisplay(TRect(44, 12, 58, 14), kSampleText);
  Insert(Display);
  MonoSel = new TMonoSelector(TRect(44, 3, 59, 7));
  Insert(MonoSel);
  MonoLabel = new TLabel(TRect(43, 2, 49, 3), "~C~olor", MonoSel);
  Insert(MonoLabel);

  // The colour and the monochrome selectors share the same area of the dialog. Both sets are made,
  // so their pointers are set in either mode, and the set that does not fit the palette mode is
  // hidden.
  const bool mono = AppPalette == apMonochrome;
  for (TView* v : {static_cast<TView*>(ForSel), static_cast<TView*>(ForLabel),
                   static_cast<TView*>(BakSel), static_cast<TView*>(BakLabel)})
    if (mono) v->Hide();
  for (TView* v : {static_cast<TView*>(MonoSel), static_cast<TView*>(MonoLabel)})
    if (!mono) v->Hide();
}

void TColorDialog::LoadPalette(const std::uint8_t* lengthPrefixed, std::size_t available) {
  pal_.fill(0);
  // Without a length byte the palette stays empty; returning here also keeps available - 1 from
  // wrapping round.
  if (available == 0) return;
  // The smallest of three limits wins: a length byte of 200 in 11 bytes of data yields at most 10
  // entries. The clipped length is what pal_[0] keeps, so GetData and ShowEntry stay within pal_.
  const std::size_t len = std::min({static_cast<std::size_t>(lengthPrefixed[0]), available - 1,
                                    static_cast<std::size_t>(colorPaletteEntries)});
  pal_[0] = static_cast<std::uint8_t>(len);
  std::memcpy(pal_.data() + 1, lengthPrefixed + 1, len);
}

// An item that names an entry the palette does not have shows nothing and edits nothing.
void TColorDialog::ShowEntry(int index) {
  entry_ = (index >= 1 && index <= pal_[0]) ? index : 0;
  // Display receives the address inside pal_, so a change written through it reaches the bytes
  // GetData copies. Entry 1 is pal_[1], as the length sits at 0.
  Display->SetColor(entry_ ? &pal_[static_cast<std::size_t>(entry_)] : nullptr);
}

std::size_t TColorDialog::DataSize() { return colorDialogDataSize; }

// Only the palette string is written: what lies past its length in the caller's record
// is not the dialog's.
void TColorDialog::GetData(void* rec) { std::memcpy(rec, pal_.data(), std::size_t{pal_[0]} + 1); }

void TColorDialog::SetData(const void* rec) {
  // The record carries no size of its own, so rec must be readable for its length byte and the
  // entries it counts, up to colorDialogDataSize bytes.
  LoadPalette(static_cast<const std::uint8_t*>(rec), colorDialogDataSize);
  const TColorItem* item = Items->FocusedItem();
  // The new palette may be shorter, so the focused item's index is checked again.
  ShowEntry(item ? item->Index : 0);
}

std::uint16_t TColorDialog::Execute() {
  const std::uint16_t result = TDialog::Execute();
  // Saved whatever the result, so the positions are kept after a cancel too.
  GetIndexes();
  return result;
}

void TColorDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmNewColorIndex)
    ShowEntry(static_cast<int>(event.message.infoLong));
}

void TColorDialog::GetIndexes() const {
  auto selection = std::make_unique<TColorIndex>();
  // A negative Focused is stored as group 0.
  selection->GroupIndex = static_cast<std::uint8_t>(std::max(Groups->Focused, 0));
  for (const TColorGroup* g = Groups->Groups(); g; g = g->Next.get())
    selection->ColorIndex.push_back(g->Index);
  ColorIndexes = std::move(selection);
}

void TColorDialog::SetIndexes() {
  const int count = colorsel::GroupCount(Groups->Groups());
  int groupIndex = 0;
  // Only the number of groups is compared. With another count the saved positions are ignored and
  // group 0 gets the focus.
  if (ColorIndexes && static_cast<int>(ColorIndexes->ColorIndex.size()) == count) {
    int i = 0;
    for (TColorGroup* g = Groups->Groups(); g; g = g->Next.get(), ++i) {
      const int items = colorsel::ItemCount(g->Items.get());
      // A group may have fewer items than when the position was saved: 7 becomes 4 in a group of
      // five, and 0 in an empty one.
      g->Index = static_cast<std::uint8_t>(std::min<int>(
          ColorIndexes->ColorIndex[static_cast<std::size_t>(i)], std::max(items - 1, 0)));
    }
    groupIndex = std::min<int>(ColorIndexes->GroupIndex, std::max(count - 1, 0));
  }
  if (count == 0) return;
  // The groups' Index values are restored before this call, so whatever reads them on the focus
  // change finds the saved items.
  Groups->FocusItemNum(groupIndex);
  Groups->DrawView();
}
