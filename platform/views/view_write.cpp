// The write path: how a row of cells a view writes reaches the screen. Each owner level
// keeps only the parts of the row that no sibling in front covers (parts under a front
// sibling's shadow are darkened), clips to the owner's Clip, copies into the owner's cached
// image when it has one, and goes on to the next owner until the root group writes into
// the screen buffer.
#include <algorithm>

#include "platform/core/cell_row.h"
#include "platform/drivers/drivers.h"
#include "platform/views/group.h"
#include "platform/views/view.h"
#include "platform/views/views_const.h"

namespace {

// A row segment [x1, x2) on row y; the cell for column X is base[X - baseX].
struct TSegment {
  int y;
  int x1;
  int x2;
  const TScreenCell* base;
  int baseX;
  bool shadowed;
};

void ArriveAt(TGroup* g, TSegment s);

// The segment's cells [from, to) into out: every row a view draws passes here once
// for each owner with a cached image and once for the screen, so an unshadowed one is
// copied whole.
void CopyCells(const TSegment& s, int from, int to, TScreenCell* out) {
  const TScreenCell* cells = s.base + (from - s.baseX);
  std::copy(cells, cells + (to - from), out);
  if (s.shadowed)
    for (int i = 0; i < to - from; ++i) out[i].attr = shadowAttr;
}

// The shadow strip of p on row y, if any: [x1, x2).
bool ShadowOnRow(const TView* p, int y, int& x1, int& x2) {
  TRect r = p->GetBounds();
  if (y >= r.a.y + shadowSizeY && y < r.b.y) {
    x1 = r.b.x;
    x2 = r.b.x + shadowSizeX;
    return true;
  }
  if (y >= r.b.y && y < r.b.y + shadowSizeY) {
    x1 = r.a.x + shadowSizeX;
    x2 = r.b.x + shadowSizeX;
    return true;
  }
  return false;
}

// Column x of the segment shows the right half of a wide character.
bool TailAt(const TSegment& s, int x) {
  return x > s.x1 && x < s.x2 && s.base[x - s.baseX].IsWideTail();
}

TSegment Part(TSegment s, int x1, int x2) {
  s.x1 = x1;
  s.x2 = x2;
  return s;
}

// Splits s around the siblings of g from `from` up to (not including) target.
void ClipBehind(TGroup* g, TView* from, TView* target, TSegment s) {
  for (TView* p = from; p != target; p = p->Next) {
    if (!(p->State & sfVisible)) continue;
    TRect r = p->GetBounds();
    if (s.y >= r.a.y && s.y < r.b.y && r.a.x < s.x2 && r.b.x > s.x1) {
      // The parts beside p start again at p, which may still shade them.
      if (s.x1 < r.a.x) ClipBehind(g, p, target, Part(s, s.x1, r.a.x));
      if (r.b.x < s.x2) ClipBehind(g, p, target, Part(s, r.b.x, s.x2));
      return;
    }
    int sx1 = 0, sx2 = 0;
    if (!s.shadowed && (p->State & sfShadow) && ShadowOnRow(p, s.y, sx1, sx2) && sx1 < s.x2 &&
        sx2 > s.x1) {
      int m1 = std::max(s.x1, sx1), m2 = std::min(s.x2, sx2);
      // Darkening cuts nothing: a wide character at the shadow's edge goes to one side whole.
      if (TailAt(s, m1)) ++m1;
      if (TailAt(s, m2)) ++m2;
      if (s.x1 < m1) ClipBehind(g, p->Next, target, Part(s, s.x1, m1));
      TSegment dark = Part(s, m1, m2);
      dark.shadowed = true;
      ClipBehind(g, p->Next, target, dark);
      if (m2 < s.x2) ClipBehind(g, p->Next, target, Part(s, m2, s.x2));
      return;
    }
  }
  ArriveAt(g, s);
}

void WriteScreen(const TView* root, TSegment s) {
  int y = s.y + root->Origin.y;
  if (y < 0 || y >= ScreenBuffer.Height()) return;
  int from = std::max(s.x1 + root->Origin.x, 0);
  int to = std::min(s.x2 + root->Origin.x, ScreenBuffer.Width());
  if (from >= to) return;
  TScreenCell* row = ScreenBuffer.Row(y);
  CopyCells(s, from - root->Origin.x, to - root->Origin.x, row + from);
  MendSpan(row, ScreenBuffer.Width(), from, to);
}

// The segment is in g's local coordinates.
void ArriveAt(TGroup* g, TSegment s) {
  const TRect& clip = g->Clip;
  if (s.y < clip.a.y || s.y >= clip.b.y) return;
  // A clip narrower than the group (the part a view uncovered, being redrawn) takes in the
  // whole of a wide character on its edge, so that the character comes back whole.
  int x1 = std::max(s.x1, clip.a.x), x2 = std::min(s.x2, clip.b.x);
  if (x1 > 0 && TailAt(s, x1)) --x1;
  if (x2 < g->Size.x && TailAt(s, x2)) ++x2;
  s.x1 = x1;
  s.x2 = x2;
  if (s.x1 >= s.x2) return;
  if (g->HasBuffer()) {
    TScreenCell* row = g->BufferRow(s.y);
    CopyCells(s, s.x1, s.x2, row + s.x1);
    MendSpan(row, g->Size.x, s.x1, s.x2);
  }
  if (g->LockFlag() > 0 || !(g->State & sfVisible)) return;
  if (!g->Owner) {
    if (g->State & sfExposed) WriteScreen(g, s);
    return;
  }
  TSegment up = s;
  up.y += g->Origin.y;
  up.x1 += g->Origin.x;
  up.x2 += g->Origin.x;
  up.baseX += g->Origin.x;
  ClipBehind(g->Owner, g->Owner->First(), g, up);
}

}  // namespace

void TView::WriteRows(int x, int y, int w, int h, const TScreenCell* cells, int rowStride) {
  if (!(State & sfVisible) || w <= 0) return;
  for (int r = 0; r < h; ++r) {
    TSegment s{y + r,
               std::max(x, 0),
               std::min(x + w, Size.x),
               cells + static_cast<std::ptrdiff_t>(r) * rowStride,
               x,
               false};
    if (s.y < 0 || s.y >= Size.y || s.x1 >= s.x2) continue;
    if (!Owner) {
      if (State & sfExposed) WriteScreen(this, s);
      continue;
    }
    s.y += Origin.y;
    s.x1 += Origin.x;
    s.x2 += Origin.x;
    s.baseX += Origin.x;
    ClipBehind(Owner, Owner->First(), this, s);
  }
}

void TView::WriteBuf(int x, int y, int w, int h, const TScreenCell* cells) {
  WriteRows(x, y, w, h, cells, w);
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
  w = std::min(w, maxViewWidth);
  if (w > 0) h = std::min(h, maxViewWidth / w);
  WriteRows(x, y, w, h, buf.Cells(w * h), w);
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  w = std::min(w, maxViewWidth);
  WriteRows(x, y, w, h, buf.Cells(w), 0);
}

void TView::WriteStr(int x, int y, std::string_view str, std::uint8_t color) {
  TDrawBuffer b;
  int n = b.MoveStr(0, str, static_cast<std::uint8_t>(GetColor(color)));
  WriteRows(x, y, n, 1, b.Cells(n), 0);
}

void TView::WriteChar(int x, int y, std::uint8_t c, std::uint8_t color, int count) {
  if (count <= 0) return;
  count = std::min(count, maxViewWidth);
  TDrawBuffer b;
  b.MoveChar(0, c, static_cast<std::uint8_t>(GetColor(color)), count);
  WriteRows(x, y, count, 1, b.Cells(count), 0);
}

// --- colours ----------------------------------------------------------------------------

namespace {

std::uint8_t MapColor(const TView* view, std::uint8_t index) {
  if (index == 0) return errorAttr;
  for (const TView* p = view; p; p = p->Owner) {
    const TPalette* pal = p->GetPalette();
    if (!pal || pal->Size() == 0) continue;
    if (index > pal->Size()) return errorAttr;
    index = pal->At(index);
    if (index == 0) return errorAttr;
  }
  return index;
}

}  // namespace

TPalette* TView::GetPalette() const { return nullptr; }

std::uint16_t TView::GetColor(std::uint16_t color) const {
  std::uint16_t result = MapColor(this, static_cast<std::uint8_t>(color & 0xFF));
  if (color >> 8)
    result |=
        static_cast<std::uint16_t>(MapColor(this, static_cast<std::uint8_t>(color >> 8)) << 8);
  return result;
}

// --- drawing ----------------------------------------------------------------------------

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(1)), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

bool TView::Exposed() const {
  return (State & (sfVisible | sfExposed)) == (sfVisible | sfExposed) && Size.x > 0 && Size.y > 0;
}

void TView::DrawView() {
  if (!Exposed()) return;
  Draw();
  DrawCursor();
}

void TView::DrawUnderRect(const TRect& r, TView* lastView) {
  Owner->Clip.Intersect(r);
  Owner->DrawSubViews(NextView(), lastView);
  Owner->Clip = Owner->GetExtent();
}

void TView::DrawUnderView(bool doShadow, TView* lastView) {
  if (!Owner) return;
  TRect r = GetBounds();
  if (doShadow) r.b += TPoint{shadowSizeX, shadowSizeY};
  DrawUnderRect(r, lastView);
}

void TView::DrawHide(TView* lastView) {
  DrawCursor();
  DrawUnderView((State & sfShadow) != 0, lastView);
}

void TView::DrawShow(TView* lastView) {
  DrawView();
  if (State & sfShadow) DrawUnderView(true, lastView);
}

// --- cursor -----------------------------------------------------------------------------

void TView::SetCursor(int x, int y) {
  Cursor = {x, y};
  DrawCursor();
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::NormalCursor() { SetState(sfCursorIns, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }

void TView::DrawCursor() {
  if (State & sfFocused) ResetCursor();
}

namespace {

// True when the cell at p (local to v) can be seen on the screen; p becomes the screen
// position.
bool CellVisible(const TView* v, TPoint& p) {
  if (!v->GetExtent().Contains(p)) return false;
  while (v->Owner) {
    const TGroup* g = v->Owner;
    p += v->Origin;
    if (!g->GetExtent().Contains(p) || !(g->State & sfVisible)) return false;
    for (const TView* q = g->First(); q != v; q = q->Next)
      if ((q->State & sfVisible) && q->GetBounds().Contains(p)) return false;
    v = g;
  }
  p += v->Origin;
  return (v->State & sfExposed) != 0;
}

}  // namespace

void TView::ResetCursor() {
  constexpr std::uint16_t wanted = sfVisible | sfCursorVis | sfFocused;
  TPoint p = Cursor;
  if ((State & wanted) == wanted && CellVisible(this, p)) {
    ::SetCursor(p, true, (State & sfCursorIns) != 0);
    return;
  }
  ::SetCursor(TPoint{}, false, false);
}
