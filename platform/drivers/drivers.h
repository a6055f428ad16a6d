#pragma once
// The driver layer: the screen the views draw into, and the event sources of the event loop.
// One backend is installed at a time; InitDrivers takes it over.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/drivers/backend.h"
#include "platform/drivers/screen_buffer.h"

// What the views draw into; its size is the backend's, changed only by ApplyResize.
extern TScreenBuffer ScreenBuffer;
extern int ScreenWidth;
extern int ScreenHeight;

// Mouse settings. DoubleDelay: two presses of one button at one cell within this many
// ticks (1/18.2 s) make a double click. RepeatDelay: ticks before a held button starts
// sending evMouseAuto. MouseReverse swaps left and right.
extern std::uint16_t DoubleDelay;  // 8 at start
extern std::uint16_t RepeatDelay;  // 8 at start
extern bool MouseReverse;          // false at start
extern bool MouseEvents;           // a mouse is present
extern std::uint8_t MouseButtons;  // buttons held now (after MouseReverse)
extern TPoint MouseWhere;          // last known pointer cell

void InitDrivers(std::unique_ptr<TBackend> backend);
void DoneDrivers();
TBackend* CurrentBackend();

// Sends ScreenBuffer and the cursor to the backend (only the changed cells go out).
void SetCursor(TPoint where, bool visible, bool block);
void UpdateScreen();

// Non-blocking: take the next mouse event (evMouseDown/Up/Move/Auto/Wheel) or key event
// (evKeyDown/evPaste) that has arrived; false when none is queued. evMouseMove comes whenever
// the pointer reaches another cell (a terminal reports that only while a button is held);
// evMouseAuto only from WaitForEvents, so a release that is already waiting comes first.
bool GetMouseEvent(TEvent& event);
bool GetKeyEvent(TEvent& event);
// True once after the screen changed size; ScreenBuffer already has the new size.
bool TakeResize(TPoint& newSize);

// Blocks until input is available or timeoutMs passed (negative: no limit), reading what
// the backend has into the queues. Also returns when a held button's auto-repeat is due.
void WaitForEvents(int timeoutMs);
// The same without a limit but the next whole second of the wall clock, as the backend's
// timer keeps it. The second is fixed when the call begins: input read meanwhile that
// makes no event does not push the wait past it.
void WaitForEventsToNextSecond();

// Ticks of 1/18.2 s since the drivers started; tests may install their own source.
std::uint32_t TicksNow();
void SetTickSource(std::function<std::uint32_t()> source);

// What the program saves when it must end at once: on SIGHUP, SIGTERM or SIGQUIT, or when
// the terminal went away. Called once, outside any signal handler, while the views still
// live; the lines it gives back are written on the terminal after it was restored, and
// then the program ends as by the signal.
using TEmergencySave = std::function<std::vector<std::string>()>;
void SetEmergencySave(TEmergencySave save);
// Ends the program that way now when such a request is waiting (for a wait outside the
// drivers, such as the shell escape's); returns when none is.
void EndIfRequested();

// Rings the terminal's bell.
void RingBell();

// The text of a cut or copy (UTF-8) for other programs too.
void SetSystemClipboard(std::string_view utf8Text);

// Shell escape: hand the terminal back and take it again (the screen is repainted).
void SuspendDrivers();
void ResumeDrivers();
