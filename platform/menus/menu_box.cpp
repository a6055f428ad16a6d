/*
 * Draws a framed vertical menu sized to its items. The constructor passes the bounds through
 * FitBounds before the base view gets them, so the box already has one row per item when Draw
 * runs. Draw and GetItemRect both count rows from just below the top frame and must stay in step,
 * or the mouse would pick a different item than the one shown.
 */
#include "platform/menus/menu_box.h"

#include <algorithm>

#include "platform/menus/menu_colors.h"
#include "platform/menus/menus_const.h"

namespace {

// Five cells per line kind: top, bottom, item, separator.
constexpr std::uint8_t kFrameChars[20] = {' ', 0xDA, 0xC4, 0xBF, ' ', ' ', 0xC0, 0xC4, 0xD9, ' ',
                                          ' ', 0xB3, ' ',  0xB3, ' ', ' ', 0xC3, 0xC4, 0xB4, ' '};
constexpr int kTop = 0, kBottom = 5, kItem = 10, kSeparator = 15;
constexpr std::uint8_t kSubMenuMark = 0x10;  // ►

// The box around the items, within bounds: at least 10 wide.
TRect FitBounds(const TRect& bounds, const TMenu* menu) {
  int w = 10, h = 2;
  for (const TMenuItem* p = menu ? menu->Items : nullptr; p; p = p->Next) {
    if (!p->IsSeparator()) {
      // The 6 extra columns are two frame cells at either end and a blank on either side of the
      // text. "~O~pen" with "F3" needs 4 + 6 + 2 + 2 = 14: the name at columns 3 to 6, the key
      // text at 9 and 10.
      int len = CStrLen(p->Name) + 6;
      if (p->IsSubMenu())
        len += 3;
      else if (!p->Param.empty())
        len += CStrLen(p->Param) + 2;
      w = std::max(w, len);
    }
    ++h;
  }
  TRect r = bounds;
  // A box that does not fit to the right of a.x keeps b.x as its right edge and slides left: a.x
  // 70, b.x 80 and w 14 give a.x 66.
  if (r.a.x + w < r.b.x)
    r.b.x = r.a.x + w;
  else
    r.a.x = r.b.x - w;
  if (r.a.y + h < r.b.y)
    r.b.y = r.a.y + h;
  else
    r.a.y = r.b.y - h;
  return r;
}

}  // namespace

const TStreamRec RMenuBox{otMenuBox, "TMenuBox", &TMenuBox::Build};

TObject* TMenuBox::Build(TStream& s) { return new TMenuBox(s); }

const TStreamRec* TMenuBox::GetStreamRec() const { return &RMenuBox; }

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TMenuView(FitBounds(bounds, menu), menu, parentMenu) {
  State |= sfShadow;
  Options |= ofPreProcess;
}

TMenuBox::TMenuBox(TStream& s) : TMenuView(s) {}

void TMenuBox::FrameLine(TDrawBuffer& buf, int n, std::uint16_t color) {
  // The two outer cells at either end keep the normal colour, so an item's highlight stays inside
  // the frame.
  std::uint8_t normal = static_cast<std::uint8_t>(GetColor(0x0301));
  buf.MoveBuf(0, &kFrameChars[n], normal, 2);
  buf.MoveChar(2, kFrameChars[n + 2], static_cast<std::uint8_t>(color), Size.x - 4);
  buf.MoveBuf(Size.x - 2, &kFrameChars[n + 3], normal, 2);
}

void TMenuBox::Draw() {
  TMenuColors colors(*this);
  TDrawBuffer b;
  int y = 0;
  FrameLine(b, kTop, colors.normal);
  WriteBuf(0, y++, Size.x, 1, b);
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
    if (p->IsSeparator()) {
      FrameLine(b, kSeparator, colors.normal);
    } else {
      std::uint16_t color = colors.For(p->Disabled, p == Current);
      FrameLine(b, kItem, color);
      b.MoveCStr(3, p->Name, color);
      if (p->IsSubMenu())
        b.MoveChar(Size.x - 4, kSubMenuMark, static_cast<std::uint8_t>(color), 1);
      else if (!p->Param.empty())
        b.MoveStr(Size.x - 3 - static_cast<int>(p->Param.size()), p->Param,
                  static_cast<std::uint8_t>(color));
    }
    WriteBuf(0, y++, Size.x, 1, b);
  }
  FrameLine(b, kBottom, colors.normal);
  WriteBuf(0, y, Size.x, 1, b);
}

TRect TMenuBox::GetItemRect(TMenuItem* item) {
  int y = 1;
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p && p != item; p = p->Next) ++y;
  return TRect(2, y, Size.x - 2, y + 1);
}
