/*
 * Draws the one-row menu and tells where each label lies on it. Draw and GetItemRect walk the same
 * list and give each label its CStrLen plus two cells, starting at column 1, so they have to
 * change together or the mouse would hit other items than those shown. The factory that opens
 * submenus as boxes is defined here for the base class too.
 */
#include "platform/menus/menu_bar.h"

#include "platform/menus/menu_box.h"
#include "platform/menus/menu_colors.h"
#include "platform/menus/menus_const.h"

const TStreamRec RMenuBar{otMenuBar, "TMenuBar", &TMenuBar::Build};

TObject* TMenuBar::Build(TStream& s) { return new TMenuBar(s); }

const TStreamRec* TMenuBar::GetStreamRec() const { return &RMenuBar; }

TMenuBar::TMenuBar(const TRect& bounds, TMenu* menu) : TMenuView(bounds, menu, nullptr) {
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
}

TMenuBar::TMenuBar(TStream& s) : TMenuView(s) {}

void TMenuBar::Draw() {
  TMenuColors colors(*this);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(colors.normal), Size.x);
  int x = 1;
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
    if (p->IsSeparator()) continue;
    int len = CStrLen(p->Name);
    // An item that does not fit is left out, but x still moves on, in step with GetItemRect.
    if (x + len < Size.x) {
      std::uint16_t color = colors.For(p->Disabled, p == Current);
      b.MoveChar(x, ' ', static_cast<std::uint8_t>(color), 1);
      b.MoveCStr(x + 1, p->Name, color);
      b.MoveChar(x + len + 1, ' ', static_cast<std::uint8_t>(color), 1);
    }
    x += len + 2;
  }
  WriteBuf(0, 0, Size.x, 1, b);
}

TRect TMenuBar::GetItemRect(TMenuItem* item) {
  // Two labels of 4 cells get columns 1 to 6 and 7 to 12; a separator gets zero width.
  TRect r(1, 0, 1, 1);
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
    r.a.x = r.b.x;
    if (!p->IsSeparator()) r.b.x += CStrLen(p->Name) + 2;
    if (p == item) return r;
  }
  return TRect();
}

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) {
  // The caller owns the box; OpenSubMenu deletes it after running it.
  return new TMenuBox(bounds, menu, parentMenu);
}
