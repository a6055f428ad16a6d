// Check boxes, radio buttons and multi-state check boxes: what their items mean.
#include <algorithm>
#include <cstring>

#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialogs_const.h"

// Each record pairs a stream type number and name with the Build function that constructs the
// object from a stream. GetStreamRec returns the same record for a live object, so writing and
// reading agree on the type.
const TStreamRec RCheckBoxes{otCheckBoxes, "TCheckBoxes", &TCheckBoxes::Build};
const TStreamRec RRadioButtons{otRadioButtons, "TRadioButtons", &TRadioButtons::Build};
const TStreamRec RMultiCheckBoxes{otMultiCheckBoxes, "TMultiCheckBoxes", &TMultiCheckBoxes::Build};

// --- check boxes -------------------------------------------------------------------

TObject* TCheckBoxes::Build(TStream& s) { return new TCheckBoxes(s); }
const TStreamRec* TCheckBoxes::GetStreamRec() const { return &RCheckBoxes; }
void TCheckBoxes::Store(TStream& s) const { StoreCluster(s); }
void TCheckBoxes::Draw() { DrawBox(" [ ] ", 'X'); }
// Bit number item of Value is the state of that box: Value 5 marks items 0 and 2. The range test
// comes first because a shift by a negative count or by the full width of Value is undefined.
bool TCheckBoxes::Mark(int item) { return item >= 0 && item < maxItems && ((Value >> item) & 1u); }
void TCheckBoxes::Press(int item) {
  // Flips one bit and leaves the others alone: pressing item 2 turns Value 5 into 1, and pressing
  // it again restores 5.
  if (item >= 0 && item < maxItems) Value ^= 1u << item;
}

// --- radio buttons -----------------------------------------------------------------

TObject* TRadioButtons::Build(TStream& s) { return new TRadioButtons(s); }
const TStreamRec* TRadioButtons::GetStreamRec() const { return &RRadioButtons; }
void TRadioButtons::Store(TStream& s) const { StoreCluster(s); }
void TRadioButtons::Draw() { DrawBox(" ( ) ", '\x07'); }
// Value is the index of the chosen button, not a set of bits, so two items can't be marked
// together.
bool TRadioButtons::Mark(int item) { return static_cast<std::uint32_t>(item) == Value; }
void TRadioButtons::Press(int item) { Value = static_cast<std::uint32_t>(item); }
// Same effect as Press, so moving to a button chooses it at once.
void TRadioButtons::MovedTo(int item) { Value = static_cast<std::uint32_t>(item); }
void TRadioButtons::SetData(const void* rec) {
  TCluster::SetData(rec);
  // Sel follows Value only when Value names an existing button that ButtonState accepts; otherwise
  // Sel stays where it was. The size test comes first so that the cast to int gets a real index.
  if (Value < Strings.size() && ButtonState(static_cast<int>(Value))) Sel = static_cast<int>(Value);
  DrawView();
}

// --- multi-state check boxes -----------------------------------------------------------

TObject* TMultiCheckBoxes::Build(TStream& s) { return new TMultiCheckBoxes(s); }
const TStreamRec* TMultiCheckBoxes::GetStreamRec() const { return &RMultiCheckBoxes; }

TMultiCheckBoxes::TMultiCheckBoxes(const TRect& bounds, std::vector<std::string> strings,
                                   std::uint8_t selRange, std::uint16_t flags,
                                   std::string_view states)
    : TCluster(bounds, std::move(strings)), SelRange(selRange), Flags(flags), States(states) {
  Sanitize();
}

TMultiCheckBoxes::TMultiCheckBoxes(TStream& s) : TCluster(s) {
  // These three reads must keep the order of the writes in Store, after the base class part.
  SelRange = s.ReadU8();
  Flags = s.ReadU16();
  States = s.ReadStr();
  Sanitize();
}

// Both constructors end here, because MultiMark and Press take their shifts, mask and wrap point
// from these fields without checking them again.
void TMultiCheckBoxes::Sanitize() {
  if (Flags != cfOneBit && Flags != cfTwoBits && Flags != cfFourBits && Flags != cfEightBits)
    Flags = cfOneBit;
  // At least one state character keeps the upper limit below at 1 or more, as std::clamp needs a
  // low bound that is not above the high one.
  if (States.empty()) States.assign(1, ' ');
  // A state needs both a character to show and room in its bits. With cfTwoBits (mask 3) and five
  // characters the limit is min(5, 4) = 4, so a SelRange of 9 becomes 4 and one of 0 becomes 1.
  std::size_t most = std::min<std::size_t>(States.size(), ItemMask() + 1);
  SelRange = static_cast<std::uint8_t>(std::clamp<std::size_t>(SelRange, 1, most));
}

void TMultiCheckBoxes::Store(TStream& s) const {
  StoreCluster(s);
  s.WriteU8(SelRange);
  s.WriteU16(Flags);
  s.WriteStr(States);
}

std::size_t TMultiCheckBoxes::DataSize() { return sizeof(std::uint32_t); }
// The data record is the raw Value, all items packed together, so its size stays that of DataSize
// however many items there are.
void TMultiCheckBoxes::GetData(void* rec) { std::memcpy(rec, &Value, sizeof Value); }
void TMultiCheckBoxes::SetData(const void* rec) {
  std::memcpy(&Value, rec, sizeof Value);
  DrawView();
}

void TMultiCheckBoxes::Draw() { DrawMultiBox(" [ ] ", States); }

std::uint8_t TMultiCheckBoxes::MultiMark(int item) {
  int shift = item * BitsPerItem();
  // The whole field must fit in the 32 bits of Value. With two bits per item, item 15 ends exactly
  // at bit 32 and is accepted, while item 16 reads as state 0.
  if (item < 0 || shift + BitsPerItem() > 32) return 0;
  return static_cast<std::uint8_t>((Value >> shift) & ItemMask());
}

void TMultiCheckBoxes::Press(int item) {
  int shift = item * BitsPerItem();
  if (item < 0 || shift + BitsPerItem() > 32) return;
  std::uint32_t next = MultiMark(item) + 1u;
  // Steps to the next state and wraps to 0 after the last; a loaded state at or above SelRange
  // also goes to 0.
  if (next >= SelRange) next = 0;
  // Clears the item's field before putting in the new state. With two bits per item, SelRange 3
  // and Value 0x24, pressing item 1 takes it from state 1 to 2 and Value becomes 0x28.
  Value = (Value & ~(ItemMask() << shift)) | (next << shift);
}
