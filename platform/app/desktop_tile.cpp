// Tiling and cascading the desktop's windows.
#include <vector>

#include "platform/app/desktop.h"

namespace {

// Hidden windows and those without ofTileable keep their place and take no cell in the layout.
bool Tileable(const TView* p) { return (p->Options & ofTileable) && (p->State & sfVisible); }

// Counts up, so ISqrt(7) is 2. For n of 1 or more the result is at least 1, which
// MostEqualDivisors needs because it divides by it.
int ISqrt(int n) {
  int i = 0;
  while ((i + 1) * (i + 1) <= n) ++i;
  return i;
}

// Columns and rows whose product is n, as close to square as can be.
void MostEqualDivisors(int n, int& cols, int& rows, bool favorRows) {
  // For n = 7, i starts at 2 and becomes 7 / 2 = 3; favouring rows then gives 2 columns and 3
  // rows. The seventh window is left for Tile to place.
  int i = ISqrt(n);
  if (n % i != 0 && n % (i + 1) == 0) ++i;
  if (i < n / i) i = n / i;
  if (favorRows) {
    cols = n / i;
    rows = i;
  } else {
    rows = n / i;
    cols = i;
  }
}

// Multiplying before dividing spreads the rounding: 80 columns in 3 parts divide at 0, 26, 53 and
// 80. Neighbours compute their common edge from the same numbers, so no gap or overlap appears.
int DividerLoc(int lo, int hi, int num, int pos) {
  return static_cast<int>(static_cast<long>(hi - lo) * pos / num) + lo;
}

// The list runs from front to back. It is complete before any window moves, because both layouts
// need the count first.
std::vector<TView*> TileableWindows(TGroup& desktop) {
  std::vector<TView*> windows;
  for (TView* p = desktop.First(); p; p = p->NextView())
    if (Tileable(p)) windows.push_back(p);
  return windows;
}

}  // namespace

void TDesktop::Cascade(const TRect& r) {
  std::vector<TView*> windows = TileableWindows(*this);
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  TPoint min, max;
  windows.back()->SizeLimits(min, max);
  // The front-most window loses n - 1 columns and rows. Three windows over 80 x 23 leave it 78 x
  // 21, and the test passes for a minimum of up to 77 x 20.
  if (min.x > r.Width() - n || min.y > r.Height() - n) {
    TileError();
    return;
  }
  Lock();
  int step = n - 1;
  for (TView* p : windows) {
    TRect nr = r;
    nr.a.x += step;
    nr.a.y += step;
    p->Locate(nr);
    --step;
  }
  Unlock();
}

void TDesktop::Tile(const TRect& r) {
  std::vector<TView*> windows = TileableWindows(*this);
  int n = static_cast<int>(windows.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  MostEqualDivisors(n, cols, rows, !TileColumnsFirst);
  if (r.Width() / cols == 0 || r.Height() / rows == 0) {
    TileError();
    return;
  }
  // The last leftOver columns take one window more than the others. Seven windows in 2 columns and
  // 3 rows give leftOver = 1 and full = 3: positions 0 to 2 fill the left column, 3 to 6 the right
  // one with 4 rows.
  int leftOver = n % cols;
  int full = (cols - leftOver) * rows;  // windows in the columns that have `rows` rows
  Lock();
  // The list starts at the front, so counting down puts the front-most window in the last cell and
  // the back-most at the top left.
  int pos = n - 1;
  for (TView* p : windows) {
    int x, y, rowsHere;
    if (pos < full) {
      x = pos / rows;
      y = pos % rows;
      rowsHere = rows;
    } else {
      x = (pos - full) / (rows + 1) + (cols - leftOver);
      y = (pos - full) % (rows + 1);
      rowsHere = rows + 1;
    }
    TRect nr(DividerLoc(r.a.x, r.b.x, cols, x), DividerLoc(r.a.y, r.b.y, rowsHere, y),
             DividerLoc(r.a.x, r.b.x, cols, x + 1), DividerLoc(r.a.y, r.b.y, rowsHere, y + 1));
    p->Locate(nr);
    --pos;
  }
  Unlock();
}
