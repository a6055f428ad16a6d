// Where every view's events come from: the program's event fetch and its idle wait.
#include "platform/app/program.h"
#include "platform/drivers/drivers.h"
#include "platform/menus/status_line.h"

bool TProgram::TakeEvent(TEvent& event) {
  TPoint size;
  if (TakeResize(size)) ScreenResized(size);
  if (hasPending_) {
    event = pending_;
    hasPending_ = false;
    return true;
  }
  return GetMouseEvent(event) || GetKeyEvent(event);
}

bool TProgram::RouteToStatusLine(TEvent& event) {
  if (!StatusLine) return false;
  bool toStatus = event.what == evKeyDown ||
                  (event.what == evMouseDown &&
                   FirstThat([&](TView* p) { return p->ContainsMouse(event); }) == StatusLine);
  if (toStatus) StatusLine->HandleEvent(event);
  return toStatus;
}

void TProgram::FlushScreen() {
  TView* focused = this;
  while (auto* g = dynamic_cast<TGroup*>(focused)) {
    if (!g->Current) break;
    focused = g->Current;
  }
  focused->ResetCursor();
  UpdateScreen();
}

void TProgram::WaitForInput() { WaitForEventsToNextSecond(); }

void TProgram::GetEvent(TEvent& event) {
  if (!TakeEvent(event)) {
    Idle();
    FlushScreen();
    WaitForInput();
    if (!TakeEvent(event)) {
      // A second went by with nothing: the caller's loop runs, and the next call idles.
      event = TEvent{};
      return;
    }
  }
  PreviewEvent(event);
  if (event.what != evNothing) RouteToStatusLine(event);
}

void TProgram::PreviewEvent(TEvent&) {}
