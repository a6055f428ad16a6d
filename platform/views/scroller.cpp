/*
 * Keeps a view's offset into a larger area in step with its optional scroll bars. Requests to
 * scroll go to the bars; a cmScrollBarChanged broadcast naming one of them then makes ScrollDraw
 * copy their values into Delta. Code that sets both bars raises DrawLock meanwhile, so ScrollDraw
 * only notes the redraw in DrawFlag and CheckDraw paints once when the count is back at zero.
 */
#include "platform/views/scroller.h"

#include "platform/views/views_const.h"

const TStreamRec RScroller{otScroller, "TScroller", &TScroller::Build};

TObject* TScroller::Build(TStream& s) { return new TScroller(s); }

const TStreamRec* TScroller::GetStreamRec() const { return &RScroller; }

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
}

TScroller::TScroller(TStream& s) : TView(s) {
  EventMask |= evMouseWheel;  // also for a view stored before views took the wheel
  GetPeerViewPtr(s, HScrollBar);
  GetPeerViewPtr(s, VScrollBar);
  Delta.x = s.ReadI16();
  Delta.y = s.ReadI16();
  Limit.x = s.ReadI16();
  Limit.y = s.ReadI16();
  if (Limit.x < 0 || Limit.y < 0) {
    s.Error(stGetError, 0);
    Limit = {};
  }
}

void TScroller::Store(TStream& s) const {
  TView::Store(s);
  PutPeerViewPtr(s, HScrollBar);
  PutPeerViewPtr(s, VScrollBar);
  for (int v : {Delta.x, Delta.y, Limit.x, Limit.y}) s.WriteI16(ClampI16(v));
}

TPalette* TScroller::GetPalette() const {
  static TPalette palette(CScroller);
  return &palette;
}

void TScroller::ChangeBounds(const TRect& bounds) {
  // Delta differs from sizedDelta_ only if the view was scrolled since the last resize, and then
  // that place is the one to return to. With Limit.y 60 and Delta.y 50 at height 10, height 30
  // ends the range at 30; restDelta_ still holds 50 for when the height is 10 again.
  if (Delta != sizedDelta_) restDelta_ = Delta;
  SetBounds(bounds);
  ++DrawLock;
  SetLimit(Limit.x, Limit.y);
  ScrollTo(restDelta_.x, restDelta_.y);
  --DrawLock;
  sizedDelta_ = Delta;
  DrawFlag = false;
  DrawView();
}

void TScroller::CheckDraw() {
  if (DrawLock == 0 && DrawFlag) {
    DrawFlag = false;
    DrawView();
  }
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The wheel scrolls what the mouse is over, as it does in an editor.
  if (event.what == evMouseWheel && VScrollBar && MouseInView(event.mouse.where)) {
    ScrollTo(Delta.x, Delta.y + wheelLines * event.mouse.wheel);
    ClearEvent(event);
    return;
  }
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
      event.message.infoPtr &&
      (event.message.infoPtr == HScrollBar || event.message.infoPtr == VScrollBar))
    ScrollDraw();
}

void TScroller::ScrollDraw() {
  TPoint d{HScrollBar ? HScrollBar->Value : 0, VScrollBar ? VScrollBar->Value : 0};
  if (d == Delta) return;
  // The cursor is local, so it moves against the scroll to stay on its cell: Cursor.y 5 becomes 3
  // when Delta.y goes from 10 to 12.
  SetCursor(Cursor.x + Delta.x - d.x, Cursor.y + Delta.y - d.y);
  Delta = d;
  if (DrawLock != 0)
    DrawFlag = true;
  else
    DrawView();
}

void TScroller::ScrollTo(int x, int y) {
  ++DrawLock;
  if (HScrollBar) HScrollBar->SetValue(x);
  if (VScrollBar) VScrollBar->SetValue(y);
  --DrawLock;
  CheckDraw();
}

void TScroller::SetLimit(int x, int y) {
  Limit = {x, y};
  ++DrawLock;
  // An area 100 wide in a view 20 wide gives the range 0 to 80 and a page step of 19, which keeps
  // one column in sight.
  if (HScrollBar)
    HScrollBar->SetParams(HScrollBar->Value, 0, x - Size.x, Size.x - 1, HScrollBar->ArStep);
  if (VScrollBar)
    VScrollBar->SetParams(VScrollBar->Value, 0, y - Size.y, Size.y - 1, VScrollBar->ArStep);
  --DrawLock;
  CheckDraw();
}

void TScroller::ShowSBar(TScrollBar* bar) {
  if (!bar) return;
  // GetState needs both bits set, so a view that is only active or only selected hides its bars.
  if (GetState(sfActive | sfSelected))
    bar->Show();
  else
    bar->Hide();
}

void TScroller::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfSelected)) {
    ShowSBar(HScrollBar);
    ShowSBar(VScrollBar);
  }
}
