// Event routing inside a group, and the modal loop.
#include "platform/views/group.h"

#include "platform/core/check.h"
#include "platform/core/globals.h"

namespace {
int modalDepth = 0;
PLATFORM_STATE_RESET(modalDepth = 0);
}  // namespace

void TGroup::DispatchPhase(TView* p, TEvent& event, TPhase phase) {
  if (!p) return;
  if ((p->State & sfDisabled) && (event.what & (positionalEvents | focusedEvents))) return;
  if (phase == phPreProcess && !(p->Options & ofPreProcess)) return;
  if (phase == phPostProcess && !(p->Options & ofPostProcess)) return;
  if (event.what & p->EventMask) p->HandleEvent(event);
}

void TGroup::FocusSubViewsEvent(TEvent& event) {
  Phase = phPreProcess;
  ForEach([&](TView* p) { DispatchPhase(p, event, phPreProcess); });
  Phase = phFocused;
  DispatchPhase(Current, event, phFocused);
  Phase = phPostProcess;
  ForEach([&](TView* p) { DispatchPhase(p, event, phPostProcess); });
  Phase = phFocused;
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what & focusedEvents) {
    FocusSubViewsEvent(event);
    return;
  }
  Phase = phFocused;
  if (event.what & positionalEvents) {
    DispatchPhase(FirstThat([&](TView* p) { return p->ContainsMouse(event); }), event, phFocused);
  } else if (event.what != evNothing) {
    ForEach([&](TView* p) { DispatchPhase(p, event, phFocused); });
  }
}

std::uint16_t TGroup::Execute() {
  ++modalDepth;
  do {
    EndState = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
      if (event.what != evNothing) EventError(event);
      // Views that closed themselves during the event go now, unless an outer modal
      // run's handlers may still be using them.
      if (modalDepth == 1) FlushDeferredDeletes();
    } while (EndState == 0);
  } while (!Valid(EndState));
  --modalDepth;
  return EndState;
}

std::uint16_t TGroup::ExecView(TView* p) {
  if (!p) return cmCancel;
  if (!PLATFORM_CHECK(!p->Owner || p->Owner == this, "a view runs modally in its own group"))
    return cmCancel;
  std::uint16_t savedOptions = p->Options;
  TGroup* savedOwner = p->Owner;
  TView* savedCurrent = Current;
  TCommandSet savedCommands;
  GetCommands(savedCommands);
  p->Options &= static_cast<std::uint16_t>(~ofSelectable);
  p->SetState(sfModal, true);
  SetCurrent(p, TSelectMode::enterSelect);
  if (!savedOwner) Insert(p);
  std::uint16_t result = p->Execute();
  if (!savedOwner) Delete(p);
  // The view current before the run may have gone during it (a window closing itself):
  // then the front-most one takes its place instead of a pointer to a doomed view.
  if (savedCurrent && savedCurrent->Owner == this) {
    SetCurrent(savedCurrent, TSelectMode::leaveSelect);
  } else {
    SetCurrent(nullptr, TSelectMode::leaveSelect);
    ResetCurrent();
  }
  p->SetState(sfModal, false);
  p->Options = savedOptions;
  SetCommands(savedCommands);
  return result;
}

void TGroup::EndModal(std::uint16_t command) {
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

void TGroup::EventError(TEvent& event) {
  if (Owner) Owner->EventError(event);
}
