/*
 * Keeps subviews in a circular list and passes state, bounds, validation and data on to them. Last
 * is the back-most view and Last->Next the front-most, so one pointer reaches both ends.
 * InsertView and RemoveView only relink; Insert, InsertBefore and Delete add the hiding, showing
 * and state changes around them. SetCurrent moves the selection and focus from one subview to
 * another.
 */
#include "platform/views/group.h"

#include <algorithm>
#include <cstring>

#include "platform/core/check.h"

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable | ofBuffered;
  EventMask = 0xFFFF;
  Clip = GetExtent();
}

TGroup::~TGroup() {
  Hide();
  DeleteAllSubViews();
}

// The group owns its subviews. Each is unlinked and loses its owner before it is deleted, so its
// destructor finds no group to leave. RemoveView moves Last towards the front, which ends the loop
// with an empty list.
void TGroup::DeleteAllSubViews() {
  while (Last) {
    TView* p = Last;
    RemoveView(p);
    p->Owner = nullptr;
    p->Next = nullptr;
    delete p;
  }
  Current = nullptr;
}

// --- the list ---------------------------------------------------------------------------

TView* TGroup::First() const { return Last ? Last->Next : nullptr; }

// Puts p directly in front of target, or at the back when target is null: with a, b in the list,
// target b gives a, p, b. Last needs no change when there is a target, even if that is the first
// view, because p then follows Last in the ring.
void TGroup::InsertView(TView* p, TView* target) {
  p->Owner = this;
  if (target) {
    TView* before = target->Prev();
    p->Next = before->Next;
    before->Next = p;
    return;
  }
  if (!Last) {
    p->Next = p;
  } else {
    p->Next = Last->Next;
    Last->Next = p;
  }
  Last = p;
}

void TGroup::RemoveView(TView* p) {
  if (!Last) return;
  TView* prev = Last;
  // Looks for the view before p; coming round to Last again means that p is not in this list.
  while (prev->Next != p) {
    prev = prev->Next;
    if (!PLATFORM_CHECK(prev != Last, "a group unlinks only its own subviews")) return;
  }
  if (p->Next == p) {
    Last = nullptr;
  } else {
    prev->Next = p->Next;
    if (p == Last) Last = prev;
  }
  // Only the pointer is dropped, while p keeps its selected and focused flags. Delete therefore
  // calls SetCurrent beforehand, and MoveView puts the pointer back.
  if (Current == p) Current = nullptr;
}

// A view that only changes its place stays the current one: the next SetCurrent must still
// find it to take its selection and focus away.
void TGroup::MoveView(TView* p, TView* target) {
  TView* current = Current;
  RemoveView(p);
  InsertView(p, target);
  Current = current;
}

void TGroup::Insert(TView* p) { InsertBefore(p, First()); }

void TGroup::InsertBefore(TView* p, TView* target) {
  if (!p) return;
  if (!PLATFORM_CHECK(!p->Owner, "a view is inserted only while it has no owner")) return;
  if (!PLATFORM_CHECK(!target || target->Owner == this,
                      "a view is inserted before a subview of the same group"))
    return;
  if (p->Options & ofCenterX) p->Origin.x = (Size.x - p->Size.x) / 2;
  if (p->Options & ofCenterY) p->Origin.y = (Size.y - p->Size.y) / 2;
  std::uint16_t saved = p->State;
  // The view is linked while hidden and shown afterwards, so Show runs with its owner and place
  // already set.
  p->Hide();
  InsertView(p, target);
  if (saved & sfVisible) p->Show();
  if (State & sfActive) p->SetState(sfActive, true);
}

// Takes p out without destroying it, so it passes to the caller. Its visible flag is restored
// after unlinking, ready for another insertion.
void TGroup::Delete(TView* p) {
  if (!p) return;
  if (!PLATFORM_CHECK(p->Owner == this, "a group deletes only its own subviews")) return;
  std::uint16_t saved = p->State;
  p->Hide();
  if (Current == p) SetCurrent(nullptr, TSelectMode::normalSelect);
  RemoveView(p);
  p->Owner = nullptr;
  p->Next = nullptr;
  if (saved & sfVisible) p->Show();
}

// Works on a list taken beforehand, from front to back: views that f inserts are not visited in
// this pass, and one that f only moves is still visited once.
void TGroup::ForEach(const std::function<void(TView*)>& f) {
  // Every event goes through here at each level, and a group holds a handful of views:
  // they are listed on the stack, on the heap only past that.
  constexpr std::size_t kOnStack = 32;
  TView* onStack[kOnStack];
  std::vector<TView*> onHeap;
  std::size_t count = 0;
  for (TView* p = First(); p; p = p->NextView()) ++count;
  TView** views = onStack;
  if (count > kOnStack) {
    onHeap.resize(count);
    views = onHeap.data();
  }
  std::size_t listed = 0;
  for (TView* p = First(); p && listed < count; p = p->NextView()) views[listed++] = p;
  for (std::size_t i = 0; i < listed; ++i) {
    // A call may have removed later views; only pointers still in the list are visited.
    if (IndexOf(views[i]) != 0) f(views[i]);
  }
}

// Walks the live list, unlike ForEach, so test must not unlink the view it is given.
TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  for (TView* p = First(); p; p = p->NextView())
    if (test(p)) return p;
  return nullptr;
}

// Positions count from 1 at the front, and 0 means not found. p is compared but never
// dereferenced, so ForEach can ask about a view that has been deleted.
int TGroup::IndexOf(const TView* p) const {
  int i = 1;
  for (TView* q = First(); q; q = q->NextView(), ++i)
    if (q == p) return i;
  return 0;
}

TView* TGroup::At(int index) const {
  if (index < 1) return nullptr;
  TView* p = First();
  for (int i = 1; p && i < index; ++i) p = p->NextView();
  return p;
}

int TGroup::SubViewCount() const {
  int n = 0;
  for (TView* p = First(); p; p = p->NextView()) ++n;
  return n;
}

// --- focus ------------------------------------------------------------------------------

TView* TGroup::FirstMatch(std::uint16_t aState, std::uint16_t aOptions) const {
  return FirstThat([=](TView* p) {
    return (p->State & aState) == aState && (p->Options & aOptions) == aOptions;
  });
}

void TGroup::ResetCurrent() {
  SetCurrent(FirstMatch(sfVisible, ofSelectable), TSelectMode::normalSelect);
}

// Goes round the ring from Current, past hidden, disabled and unselectable views. Returning to
// Current means there is no other candidate and gives nullptr, which FocusNext reports as success.
TView* TGroup::FindNext(bool forwards) const {
  if (!Current) return nullptr;
  TView* p = Current;
  do {
    p = forwards ? p->Next : p->Prev();
  } while (!(((p->State & (sfVisible | sfDisabled)) == sfVisible) && (p->Options & ofSelectable)) &&
           p != Current);
  return p != Current ? p : nullptr;
}

void TGroup::SelectNext(bool forwards) {
  if (TView* p = FindNext(forwards)) p->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* p = FindNext(forwards);
  return p ? p->Focus() : true;
}

// The old view gives up focus and selection before the new one gains them, and Current changes
// last, so it still names the old view during these calls. enterSelect leaves the old view
// selected; leaveSelect does not mark the new one.
void TGroup::SetCurrent(TView* p, TSelectMode mode) {
  if (Current == p) return;
  Lock();
  if (Current && (State & sfFocused)) Current->SetState(sfFocused, false);
  if (Current && mode != TSelectMode::enterSelect) Current->SetState(sfSelected, false);
  if (p && mode != TSelectMode::leaveSelect) p->SetState(sfSelected, true);
  if (p && (State & sfFocused)) p->SetState(sfFocused, true);
  Current = p;
  Unlock();
}

// --- state and validation -----------------------------------------------------------------

void TGroup::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // The cases match single flags; a mask combining several changes the group but is not passed on.
  switch (aState) {
    case sfActive:
    case sfDragging:
      Lock();
      ForEach([=](TView* p) { p->SetState(aState, enable); });
      Unlock();
      break;
    case sfFocused:
      if (Current) Current->SetState(sfFocused, enable);
      break;
    case sfExposed:
      ForEach([=](TView* p) {
        // Hidden subviews are skipped, since they cannot be exposed even when the group is.
        if (p->State & sfVisible) p->SetState(sfExposed, enable);
      });
      if (!enable) FreeBuffers();
      break;
    default: break;
  }
}

std::uint16_t TGroup::GetHelpCtx() {
  std::uint16_t h = Current ? Current->GetHelpCtx() : hcNoContext;
  return h != hcNoContext ? h : TView::GetHelpCtx();
}

bool TGroup::Valid(std::uint16_t command) {
  // Releasing the focus concerns the current view alone, and only if it has ofValidate; other
  // commands ask the subviews in turn until one refuses.
  if (command == cmReleasedFocus) {
    return !(Current && (Current->Options & ofValidate)) || Current->Valid(command);
  }
  if (FirstThat([command](TView* p) { return !p->Valid(command); }) == nullptr) return true;
  if (command != cmValid) ValidRefused(command);
  return false;
}

void TGroup::ValidRefused(std::uint16_t command) {
  ForEach([command](TView* p) { p->ValidRefused(command); });
}

void TGroup::ChangeBounds(const TRect& bounds) {
  TPoint delta = (bounds.b - bounds.a) - Size;
  // A move without a change of size leaves the subviews' bounds and the buffer as they are.
  if (delta == TPoint{}) {
    SetBounds(bounds);
    DrawView();
    return;
  }
  // The old buffer has the wrong size. It is released first, and a new one is requested only after
  // SetBounds has stored the new size.
  buffer_.clear();
  buffer_.shrink_to_fit();
  SetBounds(bounds);
  Clip = GetExtent();
  GetBufferIfWanted();
  Lock();
  ForEach([delta](TView* p) {
    TRect r;
    p->CalcBounds(r, delta);
    p->ChangeBounds(r);
  });
  Unlock();
}

// --- data, in insertion order: from the back-most subview forwards -----------------------

std::size_t TGroup::DataSize() {
  std::size_t n = 0;
  for (TView* p = Last; p; p = p->PrevView()) n += p->DataSize();
  return n;
}

// Records lie one after another without padding: subviews of 2 and 4 bytes use offsets 0 and 2.
// rec must have room for DataSize() bytes, and SetData must walk in the same order to read them
// back.
void TGroup::GetData(void* rec) {
  auto* bytes = static_cast<std::uint8_t*>(rec);
  for (TView* p = Last; p; p = p->PrevView()) {
    p->GetData(bytes);
    bytes += p->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  auto* bytes = static_cast<const std::uint8_t*>(rec);
  for (TView* p = Last; p; p = p->PrevView()) {
    p->SetData(bytes);
    bytes += p->DataSize();
  }
}
