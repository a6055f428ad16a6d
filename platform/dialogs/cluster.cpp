// The cluster's layout, drawing, keys, mouse, data record and stored form.
#include "platform/dialogs/cluster.h"

#include <algorithm>
#include <cstring>

#include "platform/core/keys.h"
#include "platform/dialogs/dialogs_const.h"
#include "platform/dialogs/hot_key.h"
#include "platform/views/group.h"

const TStreamRec RCluster{otCluster, "TCluster", &TCluster::Build};

TObject* TCluster::Build(TStream& s) { return new TCluster(s); }

const TStreamRec* TCluster::GetStreamRec() const { return &RCluster; }

void TCluster::Store(TStream& s) const { StoreCluster(s); }

namespace {
// The width of an item's mark, " [ ] ", before its text.
constexpr int markWidth = 5;
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> strings)
    : TView(bounds), Strings(std::move(strings)) {
  // Each item needs its own bit in the 32-bit EnableMask, so items past the 32nd are dropped.
  if (static_cast<int>(Strings.size()) > maxItems) Strings.resize(maxItems);
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  State |= sfCursorVis;
}

TCluster::TCluster(TStream& s) : TView(s) { ReadCluster(s); }

// Reads the fields in the order StoreCluster writes them. A failed read leaves no items rather
// than part of the list, and Sel is forced onto an existing item: 9 with four items becomes 3.
void TCluster::ReadCluster(TStream& s) {
  Value = s.ReadU32();
  Sel = s.ReadU16();
  EnableMask = s.ReadU32();
  std::uint16_t count = s.ReadCount16(1, maxItems);
  for (std::uint16_t i = 0; i < count && s.Ok(); ++i) Strings.push_back(s.ReadStr());
  if (!s.Ok()) Strings.clear();
  Sel = Strings.empty() ? 0 : std::clamp(Sel, 0, static_cast<int>(Strings.size()) - 1);
}

void TCluster::StoreCluster(TStream& s) const {
  TView::Store(s);
  s.WriteU32(Value);
  s.WriteU16(static_cast<std::uint16_t>(Sel));
  s.WriteU32(EnableMask);
  s.WriteU16(static_cast<std::uint16_t>(Strings.size()));
  for (const std::string& str : Strings) s.WriteStr(str);
}

std::size_t TCluster::DataSize() { return sizeof(std::uint16_t); }

// Only the low word travels, so a Value of 0x12345 is handed out as 0x2345. SetData in turn clears
// the upper 16 bits.
void TCluster::GetData(void* rec) {
  auto v = static_cast<std::uint16_t>(Value);
  std::memcpy(rec, &v, sizeof v);
}

void TCluster::SetData(const void* rec) {
  std::uint16_t v = 0;
  std::memcpy(&v, rec, sizeof v);
  Value = v;
  DrawView();
}

TPalette* TCluster::GetPalette() const {
  static TPalette palette(CCluster);
  return &palette;
}

bool TCluster::Mark(int) { return false; }
// Lets descendants that override only Mark draw through DrawMultiBox: false picks marker 0, true
// marker 1.
std::uint8_t TCluster::MultiMark(int item) { return Mark(item) ? 1 : 0; }
void TCluster::Press(int) {}
void TCluster::MovedTo(int) {}

bool TCluster::ButtonState(int item) const {
  // The range test must come before the shift, because shifting a 32-bit value by a negative count
  // or by 32 or more is undefined.
  return item >= 0 && item < maxItems && ((EnableMask >> item) & 1u) != 0;
}

void TCluster::SetButtonState(std::uint32_t mask, bool enable) {
  EnableMask = enable ? (EnableMask | mask) : (EnableMask & ~mask);
  bool any = false;
  // Only bits of existing items count. With none enabled the cluster stops being selectable, and
  // HandleEvent then ignores keys and clicks.
  for (int i = 0; i < static_cast<int>(Strings.size()); ++i) any = any || ButtonState(i);
  if (any)
    Options |= ofSelectable;
  else
    Options &= static_cast<std::uint16_t>(~ofSelectable);
  DrawView();
}

int TCluster::Row(int item) const { return Size.y > 0 ? item % Size.y : 0; }

// Adds up the widths of the columns to the left, each its longest text plus the mark and one
// blank. With two rows and texts of length 3, 5 and 4, item 2 starts at 5 + 5 + 1 = 11.
int TCluster::Column(int item) const {
  if (Size.y <= 0) return 0;
  int col = 0;
  int columnOf = item / Size.y;
  for (int c = 0; c < columnOf; ++c) {
    int widest = 0;
    for (int i = c * Size.y; i < (c + 1) * Size.y && i < static_cast<int>(Strings.size()); ++i)
      widest = std::max(widest, CStrLen(Strings[static_cast<std::size_t>(i)]));
    col += widest + markWidth + 1;
  }
  return col;
}

int TCluster::FindSel(TPoint p) const {
  if (!GetExtent().Contains(p)) return -1;
  // Going backwards meets the rightmost column first, so the first item on this row starting at or
  // before p.x is the only candidate. A point past the end of its text hits nothing.
  for (int i = static_cast<int>(Strings.size()) - 1; i >= 0; --i) {
    if (Row(i) == p.y && p.x >= Column(i)) {
      int end = Column(i) + markWidth + CStrLen(Strings[static_cast<std::size_t>(i)]);
      return p.x < end ? i : -1;
    }
  }
  return -1;
}

void TCluster::Draw() {}

void TCluster::DrawBox(std::string_view icon, char marker) {
  // Index 0 is the blank of an unmarked item, index 1 the marker, matching what MultiMark returns.
  std::string markers = {' ', marker};
  DrawMultiBox(icon, markers);
}

void TCluster::DrawMultiBox(std::string_view icon, std::string_view markers) {
  std::uint16_t normal = GetColor(0x0301);
  std::uint16_t focused = GetColor(0x0402);
  std::uint16_t disabled = GetColor(0x0505);
  bool hasFocus = (State & sfFocused) != 0;
  TDrawBuffer b;
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal), Size.x);
    // Stepping by the height stays on one row across the columns: with three rows, row 1 shows
    // items 1, 4 and 7.
    for (int item = y; item < static_cast<int>(Strings.size()); item += Size.y) {
      const std::string& text = Strings[static_cast<std::size_t>(item)];
      std::uint16_t colors = !ButtonState(item)          ? disabled
                             : (hasFocus && item == Sel) ? focused
                                                         : normal;
      int col = Column(item);
      b.MoveChar(col, ' ', static_cast<std::uint8_t>(colors), markWidth + CStrLen(text));
      b.MoveStr(col, icon, 0);
      std::uint8_t mark = MultiMark(item);
      // An index beyond the markers leaves the icon's own character in place.
      if (mark < markers.size()) b.PutChar(col + 2, static_cast<std::uint8_t>(markers[mark]));
      b.MoveCStr(col + markWidth, text, colors);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  if (Sel >= 0 && Sel < static_cast<int>(Strings.size())) SetCursor(Column(Sel) + 2, Row(Sel));
}

void TCluster::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfSelected | sfFocused)) DrawView();
}

void TCluster::MoveSel(int item) {
  if (item < 0 || item >= static_cast<int>(Strings.size()) || !ButtonState(item)) return;
  Sel = item;
  // MovedTo may change Value, so it runs before the redraw.
  MovedTo(Sel);
  DrawView();
}

int TCluster::NextEnabled(int from, int step) const {
  int count = static_cast<int>(Strings.size());
  for (int n = 1; n <= count; ++n) {
    // Adding count keeps the index from going negative: from 0 with step -1 and four items, (-1 +
    // 4) % 4 = 3. The last round returns to the starting item, which is also the answer when no
    // item is enabled.
    int i = ((from + step * n) % count + count) % count;
    if (ButtonState(i)) return i;
  }
  return from;
}

int TCluster::FindHotItem(const TEvent& event) const {
  bool plain = (State & sfFocused) || (Owner && Owner->Phase == TGroup::phPostProcess);
  // When two enabled items share a hot letter, the first one wins.
  for (int i = 0; i < static_cast<int>(Strings.size()); ++i)
    if (ButtonState(i) && IsHotKeyEvent(event, HotKey(Strings[static_cast<std::size_t>(i)]), plain))
      return i;
  return -1;
}

// Returns true when the key is used up, even if nothing moved. Hot letters are tried first because
// they also work without the focus; the other keys need it.
bool TCluster::HandleKey(TEvent& event) {
  if (Strings.empty()) return false;
  int hot = FindHotItem(event);
  if (hot >= 0) {
    // If the focus cannot be taken, the key is used up but the item is not pressed.
    if (!(State & sfFocused) && !Focus()) return true;
    MoveSel(hot);
    Press(hot);
    DrawView();
    return true;
  }
  if (!(State & sfFocused)) return false;
  int count = static_cast<int>(Strings.size());
  switch (event.keyDown.keyCode) {
    case kbUp: MoveSel(NextEnabled(Sel, -1)); return true;
    case kbDown: MoveSel(NextEnabled(Sel, 1)); return true;
    case kbRight:
      // With three rows, Right goes from item 1 to item 4. There is no wrap to another row, and
      // MoveSel refuses a disabled target.
      if (Sel + Size.y < count) MoveSel(Sel + Size.y);
      return true;
    case kbLeft:
      if (Sel - Size.y >= 0) MoveSel(Sel - Size.y);
      return true;
    case kbSpace:
      if (ButtonState(Sel)) Press(Sel);
      DrawView();
      return true;
    default: return false;
  }
}

void TCluster::HandleMouse(TEvent& event) {
  int item = FindSel(MakeLocal(event.mouse.where));
  if (item < 0 || !ButtonState(item)) return;
  MoveSel(item);
  // Waits for the release. Sel has already moved, but the item is pressed only if the button is
  // let go over it.
  while (MouseEvent(event, evMouseMove)) {
  }
  if (FindSel(MakeLocal(event.mouse.where)) == item) {
    Press(item);
    DrawView();
  }
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(Options & ofSelectable)) return;
  if (event.what == evMouseDown) {
    HandleMouse(event);
    // A click that hits no item is used up as well.
    ClearEvent(event);
  } else if (event.what == evKeyDown && HandleKey(event)) {
    ClearEvent(event);
  }
}
