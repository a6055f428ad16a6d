/*
 * Places a view within its owner and among its siblings, keeps its state bits, and supplies the
 * default event handling, the shared command set and message sending. Locate limits a new size,
 * hands the bounds to the virtual ChangeBounds and has the area left behind repainted. SetState
 * changes the bits first and then redraws or tells the owner. An event counts as handled once
 * ClearEvent has made it evNothing with the handler in infoPtr, and Message returns that view to
 * the sender.
 */
#include "platform/views/view.h"

#include <algorithm>
#include <climits>
#include <new>

#include "platform/core/check.h"
#include "platform/core/globals.h"
#include "platform/core/heap_account.h"
#include "platform/views/group.h"
#include "platform/views/views_const.h"

namespace {

TCommandSet InitialCommands() {
  TCommandSet s;
  for (int c = 0; c < TCommandSet::kDisablableCount; ++c)
    s.EnableCmd(static_cast<std::uint16_t>(c));
  s.DisableCmd(TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev});
  return s;
}

// The upper bound is applied last and so wins when the bounds cross, a case std::clamp does not
// allow: a minimum of 16 and a maximum of 10 give 10.
int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

PLATFORM_GLOBAL(TCommandSet, TView::CurCommandSet, InitialCommands());
PLATFORM_GLOBAL(bool, TView::CommandSetChanged, false);

void* TView::operator new(std::size_t size) {
  void* p = ::operator new(size);
  // Charged after the allocation, so a new that throws leaves the account as it was.
  HeapCharge(size);
  return p;
}

void TView::operator delete(void* p, std::size_t size) {
  HeapRelease(size);
  ::operator delete(p);
}

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
  if (Owner) Owner->Delete(this);
}

// --- geometry ---------------------------------------------------------------------------

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }

TRect TView::GetExtent() const { return TRect(0, 0, Size.x, Size.y); }

TRect TView::GetClipRect() const {
  TRect r = GetBounds();
  // Owner->Clip and the bounds are both in the owner's coordinates, so they are intersected before
  // the move to local ones. A view from x 5 to 15 under a clip from 8 to 40 gets 3 to 10.
  if (Owner) r.Intersect(Owner->Clip);
  r.Move(-Origin.x, -Origin.y);
  return r;
}

void TView::SetBounds(const TRect& bounds) {
  Origin = bounds.a;
  Size = bounds.b - bounds.a;
}

void TView::Locate(TRect bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + Clamp(bounds.Width(), min.x, max.x);
  bounds.b.y = bounds.a.y + Clamp(bounds.Height(), min.y, max.y);
  TRect old = GetBounds();
  if (bounds == old) return;
  ChangeBounds(bounds);
  if (Owner && (State & sfVisible)) {
    // The shadow lies outside the bounds and is painted by the views behind, so a view with one
    // needs the new place repainted as well as the old, both widened by the shadow's size.
    if (State & sfShadow) {
      old.Union(bounds);
      old.b += TPoint{shadowSizeX, shadowSizeY};
    }
    DrawUnderRect(old, nullptr);
  }
}

void TView::MoveTo(int x, int y) { Locate(TRect(x, y, x + Size.x, y + Size.y)); }

void TView::GrowTo(int x, int y) { Locate(TRect(Origin.x, Origin.y, Origin.x + x, Origin.y + y)); }

void TView::CalcBounds(TRect& bounds, TPoint delta) {
  // Bounds other than those given last mean that something else placed the view, so the present
  // bounds become the new starting point. The owner already has its new size here, and taking
  // delta off gives the size it had before. Owner must be set.
  if (placement_.ownerSize.x < 0 || GetBounds() != placement_.given) {
    placement_.placed = GetBounds();
    placement_.ownerSize = Owner->Size - delta;
  }
  bounds = placement_.placed;
  const TPoint from = placement_.ownerSize;
  // Without gfGrowRel an edge moves by the owner's change: 70 becomes 90 when the owner grows from
  // 80 to 100. With it the edge scales and rounds to the nearest cell: (70 * 100 + 40) / 80 is 88.
  // An old size of 0 cannot be divided by, so the edge is shifted instead.
  auto grow = [this](int& edge, int ownerSize, int oldSize) {
    if (!(GrowMode & gfGrowRel) || oldSize == 0)
      edge += ownerSize - oldSize;
    else
      edge = (edge * ownerSize + oldSize / 2) / oldSize;
  };
  if (GrowMode & gfGrowLoX) grow(bounds.a.x, Owner->Size.x, from.x);
  if (GrowMode & gfGrowHiX) grow(bounds.b.x, Owner->Size.x, from.x);
  if (GrowMode & gfGrowLoY) grow(bounds.a.y, Owner->Size.y, from.y);
  if (GrowMode & gfGrowHiY) grow(bounds.b.y, Owner->Size.y, from.y);
  if (bounds.Width() > maxViewWidth) bounds.b.x = bounds.a.x + maxViewWidth;
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + Clamp(bounds.Width(), min.x, max.x);
  bounds.b.y = bounds.a.y + Clamp(bounds.Height(), min.y, max.y);
  // A centred view (a dialog) that would reach past its owner comes back into view as far
  // as it can: a small terminal shows its top left rather than a sliver of it.
  const TPoint over{std::clamp(bounds.b.x - Owner->Size.x, 0, std::max(bounds.a.x, 0)),
                    std::clamp(bounds.b.y - Owner->Size.y, 0, std::max(bounds.a.y, 0))};
  // The move back stops at the owner's left or top edge: bounds from 10 to 50 in an owner 30 wide
  // reach 20 too far but move by only 10, to 0 to 40.
  bounds.Move((Options & ofCenterX) ? -over.x : 0, (Options & ofCenterY) ? -over.y : 0);
  placement_.given = bounds;
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = Owner ? Owner->Size : TPoint{SHRT_MAX, SHRT_MAX};
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v; v = v->Owner) local += v->Origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v; v = v->Owner) global -= v->Origin;
  return global;
}

bool TView::MouseInView(TPoint global) const { return GetExtent().Contains(MakeLocal(global)); }

bool TView::ContainsMouse(const TEvent& event) const {
  return (State & sfVisible) && MouseInView(event.mouse.where);
}

// --- state ------------------------------------------------------------------------------

void TView::SetState(std::uint16_t aState, bool enable) {
  if (enable)
    State |= aState;
  else
    State &= static_cast<std::uint16_t>(~aState);
  if (!Owner) return;
  // The whole value is compared, so the redraws and focus broadcasts below follow only from a call
  // that names a single flag. A combined value changes the bits and does nothing more here.
  switch (aState) {
    case sfVisible:
      // This comes before DrawShow because DrawView paints nothing while sfExposed is off. In an
      // owner that is not exposed the view stays unexposed too.
      if (Owner->State & sfExposed) SetState(sfExposed, enable);
      if (enable)
        DrawShow(nullptr);
      else
        DrawHide(nullptr);
      if (Options & ofSelectable) Owner->ResetCurrent();
      break;
    case sfCursorVis:
    case sfCursorIns: DrawCursor(); break;
    case sfShadow: DrawUnderView(true, nullptr); break;
    case sfFocused:
      ResetCursor();
      Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      break;
    default: break;
  }
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::Select() {
  if (!(Options & ofSelectable)) return;
  if (Options & ofTopSelect)
    MakeFirst();
  else if (Owner)
    Owner->SetCurrent(this, TSelectMode::normalSelect);
}

bool TView::Focus() {
  if (State & (sfSelected | sfModal)) return true;
  if (!Owner) return true;
  // The owners are asked from the outermost inward before the current sibling here, and the first
  // refusal ends the attempt without selecting this view.
  if (!Owner->Focus()) return false;
  TView* cur = Owner->Current;
  if (cur && (cur->Options & ofValidate) && !cur->Valid(cmReleasedFocus)) return false;
  Select();
  return true;
}

void TView::MakeFirst() {
  if (Owner) PutInFrontOf(Owner->First());
}

void TView::PutInFrontOf(TView* target) {
  // NextView() is null for the last view, so sending that view to the back with a null target also
  // ends here.
  if (!Owner || target == this || target == NextView()) return;
  if (!PLATFORM_CHECK(!target || target->Owner == Owner, "a view moves only among its siblings"))
    return;
  if (!(State & sfVisible)) {
    Owner->MoveView(this, target);
    return;
  }
  // The views between the old and the new place are the ones whose look changes.
  TView* lastView = NextView();
  // If the old follower is found from target on, the view is moving forward and lastView stays
  // that follower. If not, it is moving back and lastView becomes target, which is how the two
  // cases are told apart below.
  if (lastView) {
    TView* p = target;
    while (p && p != lastView) p = p->NextView();
    if (!p) lastView = target;
  }
  // The bit is cleared directly to avoid the redraws and the change of current view that SetState
  // brings. While it is off, the write path does not clip against this view, so those behind can
  // paint over its place. Moving A before D in the order A, B, C, D repaints B and C before the
  // move; moving D before B draws D after it.
  State &= static_cast<std::uint16_t>(~sfVisible);
  if (lastView == target) DrawHide(lastView);
  Owner->MoveView(this, target);
  State |= sfVisible;
  if (lastView != target) DrawShow(lastView);
  if (Options & ofSelectable) Owner->ResetCurrent();
}

TView* TView::Prev() const {
  // The ring is linked one way, so the search goes all the way round: the first view gets the
  // owner's last, and a lone view gets itself. The view must be in a ring, since Next is followed
  // without a null check.
  const TView* p = this;
  while (p->Next != this) p = p->Next;
  return const_cast<TView*>(p);
}

TView* TView::NextView() const { return (!Owner || this == Owner->Last) ? nullptr : Next; }

TView* TView::PrevView() const { return (!Owner || this == Owner->First()) ? nullptr : Prev(); }

TView* TView::TopView() {
  for (TView* v = this; v; v = v->Owner)
    if (v->State & sfModal) return v;
  return nullptr;
}

std::uint16_t TView::GetHelpCtx() { return (State & sfDragging) ? hcDragging : HelpCtx; }

// --- events -----------------------------------------------------------------------------

void TView::HandleEvent(TEvent& event) {
  if (event.what != evMouseDown) return;
  if ((State & (sfSelected | sfDisabled)) == 0 && (Options & ofSelectable)) {
    // A press is also used up when the focus was refused, so a view that could not be selected
    // does not go on to act on it.
    if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::ClearEvent(TEvent& event) {
  event.what = evNothing;
  event.message.infoPtr = this;
}

void TView::GetEvent(TEvent& event) {
  if (Owner)
    Owner->GetEvent(event);
  else
    event.what = evNothing;
}

void TView::PutEvent(const TEvent& event) {
  if (Owner) Owner->PutEvent(event);
}

bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  do {
    GetEvent(event);
  } while (!(event.what & (mask | evMouseUp)));
  // A button release ends the wait whatever the mask holds and gives false, so a loop on this call
  // runs until the button is let go.
  return event.what != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  do {
    GetEvent(event);
  } while (event.what != evKeyDown);
}

bool TView::EventAvail() {
  TEvent event;
  GetEvent(event);
  // Looking ahead means taking the event and putting it back; a view without an owner gets
  // evNothing and reports false.
  if (event.what != evNothing) PutEvent(event);
  return event.what != evNothing;
}

void TView::EndModal(std::uint16_t command) {
  if (TView* top = TopView()) top->EndModal(command);
}

std::uint16_t TView::Execute() { return cmCancel; }

// --- validation and data ------------------------------------------------------------------

bool TView::Valid(std::uint16_t) { return true; }
std::size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// --- commands ---------------------------------------------------------------------------

bool TView::CommandEnabled(std::uint16_t command) { return CurCommandSet.Has(command); }

void TView::EnableCommands(const TCommandSet& commands) {
  // Compared before the set changes, so enabling commands that are all enabled already does not
  // raise the flag. Nothing here lowers it again except a direct assignment by other code.
  if ((CurCommandSet & commands) != commands) CommandSetChanged = true;
  CurCommandSet += commands;
}

void TView::DisableCommands(const TCommandSet& commands) {
  if (!(CurCommandSet & commands).IsEmpty()) CommandSetChanged = true;
  CurCommandSet -= commands;
}

void TView::EnableCommand(std::uint16_t command) { EnableCommands(TCommandSet{command}); }

void TView::DisableCommand(std::uint16_t command) { DisableCommands(TCommandSet{command}); }

void TView::GetCommands(TCommandSet& commands) { commands = CurCommandSet; }

void TView::SetCommands(const TCommandSet& commands) {
  if (commands != CurCommandSet) CommandSetChanged = true;
  CurCommandSet = commands;
}

void TView::SetCmdState(const TCommandSet& commands, bool enable) {
  if (enable)
    EnableCommands(commands);
  else
    DisableCommands(commands);
}

// --- messages ---------------------------------------------------------------------------

namespace {

TView* Deliver(TView* receiver, TEvent& event) {
  receiver->HandleEvent(event);
  // In an event nobody cleared, infoPtr still holds the sender's argument, which must not be taken
  // for a view.
  return event.what == evNothing ? static_cast<TView*>(event.message.infoPtr) : nullptr;
}

}  // namespace

TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent event = TEvent::Command(what, command, infoPtr);
  return Deliver(receiver, event);
}

TView* Message(TView* receiver, std::uint16_t what, std::uint16_t command, std::intptr_t infoLong) {
  if (!receiver) return nullptr;
  TEvent event = TEvent::Command(what, command);
  event.message.infoLong = infoLong;
  return Deliver(receiver, event);
}
