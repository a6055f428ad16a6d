// Moving and resizing a view with the mouse or the keyboard.
#include <algorithm>

#include "platform/core/keys.h"
#include "platform/views/view.h"

namespace {

// Holds the caller's limits by reference, so it must not outlive the DragView call that made it.
struct TDragLimits {
  std::uint8_t mode;
  const TRect& limits;
  TPoint minSize;
  TPoint maxSize;
};

// Keeps at least one cell of the view inside the limits (all of it on the dm*Limit sides).
void MoveGrow(TView& view, const TDragLimits& d, TPoint p, TPoint s) {
  // The size is settled first, because the position bounds depend on it. With limits 0 to 80 and
  // width 20, x may run from -19 to 79; dmLimitLoX raises the minimum to 0 and dmLimitHiX lowers
  // the maximum to 60.
  s.x = std::min(std::max(s.x, d.minSize.x), d.maxSize.x);
  s.y = std::min(std::max(s.y, d.minSize.y), d.maxSize.y);
  p.x = std::min(std::max(p.x, d.limits.a.x - s.x + 1), d.limits.b.x - 1);
  p.y = std::min(std::max(p.y, d.limits.a.y - s.y + 1), d.limits.b.y - 1);
  if (d.mode & dmLimitLoX) p.x = std::max(p.x, d.limits.a.x);
  if (d.mode & dmLimitLoY) p.y = std::max(p.y, d.limits.a.y);
  if (d.mode & dmLimitHiX) p.x = std::min(p.x, d.limits.b.x - s.x);
  if (d.mode & dmLimitHiY) p.y = std::min(p.y, d.limits.b.y - s.y);
  view.Locate(TRect(p, p + s));
}

void DragWithMouse(TView& view, TEvent& event, const TDragLimits& d) {
  if (d.mode & dmDragMove) {
    // The distance from mouse to corner stays fixed during the drag: a press at 30 on a view at 25
    // gives -5, so the mouse at 40 puts it at 35. It also absorbs the difference between screen
    // and owner coordinates.
    TPoint offset = view.Origin - event.mouse.where;
    do {
      MoveGrow(view, d, event.mouse.where + offset, view.Size);
    } while (view.MouseEvent(event, evMouseMove));
  } else {
    TPoint offset = view.Size - event.mouse.where;
    do {
      MoveGrow(view, d, view.Origin, event.mouse.where + offset);
    } while (view.MouseEvent(event, evMouseMove));
  }
}

// Arrows move, Shift+arrows resize, Ctrl+Left/Right move by 8, Home/End/PgUp/PgDn go to
// the limits; Enter keeps the result, Esc puts the view back.
void DragWithKeys(TView& view, TEvent& event, const TDragLimits& d) {
  TRect saved = view.GetBounds();
  do {
    // Read again for each key, since Locate may have limited the previous step.
    TPoint p = view.Origin, s = view.Size;
    view.KeyEvent(event);
    bool shifted = (event.keyDown.shiftState & kbShift) != 0;
    auto change = [&](int dx, int dy) {
      if ((d.mode & dmDragMove) && !shifted) {
        p.x += dx;
        p.y += dy;
      } else if ((d.mode & dmDragGrow) && shifted) {
        s.x += dx;
        s.y += dy;
      }
    };
    // Jumps ignore Shift; they always move and never resize.
    auto jump = [&](int x, int y) {
      if (d.mode & dmDragMove) p = {x, y};
    };
    // Only the high byte is compared here, while Enter and Esc are tested by their full codes.
    switch (event.keyDown.keyCode & 0xFF00) {
      case kbLeft: change(-1, 0); break;
      case kbRight: change(1, 0); break;
      case kbUp: change(0, -1); break;
      case kbDown: change(0, 1); break;
      case kbCtrlLeft: change(-8, 0); break;
      case kbCtrlRight: change(8, 0); break;
      case kbHome: jump(d.limits.a.x, p.y); break;
      case kbEnd: jump(d.limits.b.x - s.x, p.y); break;
      case kbPgUp: jump(p.x, d.limits.a.y); break;
      case kbPgDn: jump(p.x, d.limits.b.y - s.y); break;
      default: break;
    }
    MoveGrow(view, d, p, s);
  } while (event.keyDown.keyCode != kbEnter && event.keyDown.keyCode != kbEsc);
  if (event.keyDown.keyCode == kbEsc) view.Locate(saved);
}

}  // namespace

void TView::DragView(TEvent& event, std::uint8_t mode, TRect& limits, TPoint minSize,
                     TPoint maxSize) {
  TDragLimits d{mode, limits, minSize, maxSize};
  // While this flag is set, GetHelpCtx reports hcDragging.
  SetState(sfDragging, true);
  if (event.what == evMouseDown)
    DragWithMouse(*this, event, d);
  else
    DragWithKeys(*this, event, d);
  SetState(sfDragging, false);
}
