/*
 * Sets up the program's global views, runs the modal loop and puts windows and dialogs on the
 * desktop. The constructor publishes the program and its palette mode; Run then makes the views,
 * unless that was done before, and executes the group. Views handed in for display pass through
 * ValidView, which deletes the ones it refuses, so a caller must go by the returned pointer.
 */
#include "platform/app/program.h"

#include "platform/app/app_palettes.h"
#include "platform/app/memory.h"
#include "platform/core/globals.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/menus/menu_bar.h"
#include "platform/menus/status_line.h"

PLATFORM_GLOBAL(TProgram*, Application, nullptr);
PLATFORM_GLOBAL(TDesktop*, DeskTop, nullptr);
PLATFORM_GLOBAL(TMenuView*, MenuBar, nullptr);
PLATFORM_GLOBAL(TStatusLine*, StatusLine, nullptr);
PLATFORM_GLOBAL(int, AppPalette, apColor);

namespace {

// The memory manager comes first of all, before even the group is made.
TRect ScreenBoundsAfterMemorySetUp() {
  InitMemory();
  return TRect(0, 0, ScreenWidth, ScreenHeight);
}

}  // namespace

TProgram::TProgram() : TGroup(ScreenBoundsAfterMemorySetUp()) {
  Application = this;
  AppPalette = CurrentBackend() ? CurrentBackend()->PaletteMode() : apColor;
  // The program sits at the top of the owner chain, so it sets for itself the states that an owner
  // would otherwise give it.
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
}

TProgram::~TProgram() {
  FlushDeferredDeletes();
  DeleteAllSubViews();
  // The second flush takes anything whose deletion was put off while the subviews were being
  // deleted.
  FlushDeferredDeletes();
  DeskTop = nullptr;
  MenuBar = nullptr;
  StatusLine = nullptr;
  // If another program has taken Application over since, its pointer must survive this destructor.
  if (Application == this) Application = nullptr;
}

void TProgram::InitViews() {
  if (viewsMade_) return;
  // Set before the views are made, so an Init override that calls InitViews again returns at once
  // instead of building a second set.
  viewsMade_ = true;
  InitDeskTop();
  InitStatusLine();
  InitMenuBar();
  if (DeskTop) Insert(DeskTop);
  if (StatusLine) Insert(StatusLine);
  if (MenuBar) Insert(MenuBar);
}

void TProgram::InitDeskTop() {
  TRect r = GetExtent();
  // The lower bound is exclusive: on 25 rows the desktop runs from a.y = 1 to b.y = 24, leaving
  // rows 0 and 24 to the bars.
  ++r.a.y;
  --r.b.y;
  DeskTop = new TDesktop(r);
}

void TProgram::InitStatusLine() {
  TRect r = GetExtent();
  r.a.y = r.b.y - 1;
  StatusLine = new TStatusLine(
      r,
      NewStatusDef(0, 0xFFFF, NewStatusKey("~Alt-X~ Exit", kbAltX, cmQuit, StdStatusKeys(nullptr)),
                   nullptr));
}

void TProgram::InitMenuBar() {
  TRect r = GetExtent();
  r.b.y = r.a.y + 1;
  MenuBar = new TMenuBar(r, NewMenu(nullptr));
}

TPalette* TProgram::GetPalette() const { return &StandardAppPalette(AppPalette); }

void TProgram::PutEvent(const TEvent& event) {
  pending_ = event;
  hasPending_ = true;
}

void TProgram::EventError(TEvent& event) {
  if (event.what == evKeyDown && event.keyDown.keyCode == 0 && event.keyDown.codePoint != 0)
    RingBell();
}

void TProgram::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    char c = GetAltChar(event.keyDown.keyCode);
    // Alt+3 is broadcast as 3. The key is cleared only when Message reports a taker; otherwise it
    // goes on to the views below.
    if (c >= '1' && c <= '9' &&
        Message(DeskTop, evBroadcast, cmSelectWindowNum, static_cast<std::intptr_t>(c - '0')))
      ClearEvent(event);
  }
  TGroup::HandleEvent(event);
  // Tested after the group has handled the event, so a view can take cmQuit first by clearing it.
  if (event.what == evCommand && event.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::Idle() {
  if (StatusLine) StatusLine->Update();
  if (CommandSetChanged) {
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    CommandSetChanged = false;
  }
}

void TProgram::OutOfMemory() {}

void TProgram::Run() {
  InitViews();
  Execute();
}

TView* TProgram::ValidView(TView* p) {
  if (!p) return nullptr;
  if (LowMemory()) {
    // Deleted before OutOfMemory runs, so the view's own charge no longer counts against the cap
    // there.
    delete p;
    OutOfMemory();
    return nullptr;
  }
  if (!p->Valid(cmValid)) {
    delete p;
    return nullptr;
  }
  return p;
}

TWindow* TProgram::InsertWindow(TWindow* p) {
  // ValidView has already deleted a refused p, so deleting it here would free it twice.
  if (!ValidView(p)) return nullptr;
  if (DeskTop && DeskTop->Valid(cmReleasedFocus)) {
    DeskTop->Insert(p);
    return p;
  }
  delete p;
  return nullptr;
}

std::uint16_t TProgram::ExecuteDialog(TGroup* dialog, void* data) {
  if (!ValidView(dialog)) return cmCancel;
  if (data) dialog->SetData(data);
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : this;
  std::uint16_t result = host->ExecView(dialog);
  // The data is read while the dialog still exists; after cmCancel the caller's record is left as
  // it was.
  if (result != cmCancel && data) dialog->GetData(data);
  delete dialog;
  return result;
}

void TProgram::ScreenResized(TPoint newSize) { ChangeBounds(TRect(TPoint{0, 0}, newSize)); }
