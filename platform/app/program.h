#pragma once
// TProgram: the application group that covers the screen and runs the event loop. It holds
// the desktop, the status line and the menu bar, and is the owner at the top of every
// view chain; its GetEvent is where every view's events come from.
//
// Set-up order: the driver layer is installed from outside, before the program is made
// (InitDrivers(backend) in main or in a test). The constructor then sets up the memory
// manager (InitMemory reads MaxHeapSize), the screen (the program's size is the screen's)
// and the palette mode (AppPalette, from the backend). The views come from InitViews,
// which calls InitDeskTop, InitStatusLine and InitMenuBar in this order and inserts them
// with the menu bar in front. A base constructor cannot reach a derived class's
// overrides, so the most derived application calls InitViews first thing in its own
// constructor; Run calls it when nobody did, and a second call does nothing.
#include <cstdint>
#include <deque>

#include "platform/app/desktop.h"
#include "platform/views/group.h"
#include "platform/views/window.h"

class TMenuView;
class TStatusLine;

class TProgram : public TGroup {
 public:
  TProgram();
  ~TProgram() override;

  void InitViews();
  virtual void InitDeskTop();     // sets DeskTop: the screen less its top and bottom rows
  virtual void InitStatusLine();  // sets StatusLine: the bottom row
  virtual void InitMenuBar();     // sets MenuBar: the top row

  // The next event: a pending PutEvent, else a mouse event, else a key; key and mouse
  // presses on the status line go to the status line first. When nothing waits the idle
  // step runs, then the loop waits (WaitForEvents) until input comes or the next whole
  // second of the clock, so an idle program wakes once a second and never spins. A
  // terminal resize resizes the program and all its views and redraws before this returns.
  void GetEvent(TEvent& event) override;
  // Queues event for the next GetEvent (one event is kept; a newer one replaces it).
  void PutEvent(const TEvent& event) override;
  // The application palette: AppPalette's entry of the palette table. Writes through the
  // pointer change the colours of the whole program.
  TPalette* GetPalette() const override;
  // cmQuit ends the run (the modal loop asks Valid(cmQuit) of every view first); Alt+1 to
  // Alt+9 broadcast cmSelectWindowNum to the desktop.
  void HandleEvent(TEvent& event) override;
  // An event no view took: a typed character no view could hold (one without a code page
  // byte, outside a UTF-8 text) rings the bell rather than vanish unnoticed.
  void EventError(TEvent& event) override;
  // Runs when no event waits: the status line follows the current help context, and
  // cmCommandSetChanged is broadcast when the enabled commands changed.
  virtual void Idle();
  // Called by ValidView on low memory, after the view was disposed. Default: nothing.
  virtual void OutOfMemory();
  // The modal run of the program; returns when it ends with cmQuit.
  virtual void Run();

  // p after the memory and validity checks: nullptr for nullptr; on low memory p is
  // disposed, OutOfMemory called and nullptr returned; a p whose Valid(cmValid) is false
  // is disposed and nullptr returned.
  TView* ValidView(TView* p);
  // ValidView, then into the desktop in front when the desktop lets the focus go
  // (Valid(cmReleasedFocus)), else disposed. Returns the window inserted or nullptr.
  TWindow* InsertWindow(TWindow* p);
  // ValidView, SetData(data) when data is not null, a modal run on the desktop, GetData
  // when the run did not end with cmCancel, then disposes of the dialog. Works with any
  // group (TDialog or other). cmCancel when the dialog was not valid.
  std::uint16_t ExecuteDialog(TGroup* dialog, void* data);

  // The screen changed size: the program and every view follow, and all is redrawn.
  void ScreenResized(TPoint newSize);

 protected:
  // Shows the screen buffer and the focused view's cursor.
  void FlushScreen();
  // Sees every event as it arrives, before the status line does; an event made evNothing
  // here reaches no view at all. Default: nothing.
  virtual void PreviewEvent(TEvent& event);

 private:
  bool TakeEvent(TEvent& event);
  bool RouteToStatusLine(TEvent& event);
  void WaitForInput();
  bool viewsMade_ = false;
  bool hasPending_ = false;
  TEvent pending_;
};

extern TProgram* Application;
extern TDesktop* DeskTop;
extern TMenuView* MenuBar;
extern TStatusLine* StatusLine;
extern int AppPalette;  // apColor, apBlackWhite or apMonochrome
