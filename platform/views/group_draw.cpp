// Drawing a group: its cached image, locking, and repainting its subviews.
#include "platform/views/group.h"

bool TGroup::GetBufferIfWanted() {
  if (!buffer_.empty()) return true;
  if (!(State & sfExposed) || !(Options & ofBuffered) || Size.x <= 0 || Size.y <= 0) return false;
  buffer_.assign(static_cast<std::size_t>(Size.x) * static_cast<std::size_t>(Size.y),
                 TScreenCell{});
  return true;
}

void TGroup::Draw() {
  if (buffer_.empty() && GetBufferIfWanted()) {
    // The raised lock keeps the subviews' output in the new image, so the screen gets the finished
    // picture in the single copy below.
    ++lockFlag_;
    Redraw();
    --lockFlag_;
  }
  if (!buffer_.empty()) {
    WriteBuf(0, 0, Size.x, Size.y, buffer_.data());
    return;
  }
  Clip = GetClipRect();
  Redraw();
  Clip = GetExtent();
}

void TGroup::Redraw() { DrawSubViews(First(), nullptr); }

void TGroup::DrawSubViews(TView* p, TView* bottom) {
  for (; p && p != bottom; p = p->NextView()) p->DrawView();
}

void TGroup::Lock() { ++lockFlag_; }

void TGroup::Unlock() {
  // Calls nest: after two Locks the first Unlock only takes the count from 2 to 1. An Unlock
  // without a Lock is ignored.
  if (lockFlag_ > 0 && --lockFlag_ == 0) DrawView();
}

void TGroup::FreeBuffers() {
  buffer_.clear();
  // clear() alone would keep the memory. The empty buffer_ also tells the next Draw to try for a
  // new image.
  buffer_.shrink_to_fit();
  for (TView* p = First(); p; p = p->NextView())
    if (auto* g = dynamic_cast<TGroup*>(p)) g->FreeBuffers();
}
