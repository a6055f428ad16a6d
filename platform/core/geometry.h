#pragma once
// Points and rectangles in cells. A rectangle is (a.x, a.y)-(b.x, b.y) with the right and
// bottom edges exclusive, relative to the owner view.

struct TPoint {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(TPoint, TPoint) = default;
  constexpr TPoint& operator+=(TPoint p) {
    x += p.x;
    y += p.y;
    return *this;
  }
  constexpr TPoint& operator-=(TPoint p) {
    x -= p.x;
    y -= p.y;
    return *this;
  }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return a += b; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return a -= b; }
};

struct TRect {
  TPoint a;
  TPoint b;

  constexpr TRect() = default;
  constexpr TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  constexpr TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

  constexpr void Move(int dx, int dy) {
    a.x += dx;
    a.y += dy;
    b.x += dx;
    b.y += dy;
  }
  constexpr void Grow(int dx, int dy) {
    a.x -= dx;
    a.y -= dy;
    b.x += dx;
    b.y += dy;
  }
  // Leaves the common part; an empty result has a == b... or b <= a on an axis.
  constexpr void Intersect(const TRect& r) {
    a.x = a.x > r.a.x ? a.x : r.a.x;
    a.y = a.y > r.a.y ? a.y : r.a.y;
    b.x = b.x < r.b.x ? b.x : r.b.x;
    b.y = b.y < r.b.y ? b.y : r.b.y;
  }
  constexpr void Union(const TRect& r) {
    a.x = a.x < r.a.x ? a.x : r.a.x;
    a.y = a.y < r.a.y ? a.y : r.a.y;
    b.x = b.x > r.b.x ? b.x : r.b.x;
    b.y = b.y > r.b.y ? b.y : r.b.y;
  }
  constexpr bool Contains(TPoint p) const {
    return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
  }
  constexpr bool Empty() const { return a.x >= b.x || a.y >= b.y; }
  constexpr int Width() const { return b.x - a.x; }
  constexpr int Height() const { return b.y - a.y; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
