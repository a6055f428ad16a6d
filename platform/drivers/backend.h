#pragma once
// The seam between the framework and a display device. The terminal backend speaks to a
// real terminal; the headless backend keeps an in-memory screen and a scripted input queue.
// Nothing above platform/drivers knows which one runs.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/drivers/screen_buffer.h"

// One unit of input as the device reports it. Keys and pastes come as finished events;
// the mouse comes as raw reports that the event layer turns into press, release, move,
// auto-repeat and double-click events. A cursor report answers a question the terminal
// backend asked; it goes no further than the backend.
enum class TInputKind : std::uint8_t { none, key, paste, mouse, resize, end, cursorReport };

struct TInputItem {
  TInputKind kind = TInputKind::none;
  TEvent event;              // Key and Paste
  TPoint where;              // Mouse: cell under the pointer, screen coordinates;
                             // CursorReport: the cursor's cell (0-based)
  std::uint8_t buttons = 0;  // Mouse: physical buttons held after this report (bit 0 left,
                             // bit 1 right, bit 2 middle), before MouseReverse
  std::int8_t wheel = 0;     // Mouse: mwUp / mwDown for a wheel step, else 0
  TPoint size;               // Resize: the new size in cells
  int signal = 0;            // End: the program is to end as by this signal (SIGHUP when
                             // the terminal went away)
};

class TBackend {
 public:
  virtual ~TBackend() = default;

  // Size of the screen in cells.
  virtual TPoint Size() const = 0;
  // Palette mode the device supports: apColor, apBlackWhite or apMonochrome.
  virtual int PaletteMode() const = 0;

  // Waits at most timeoutMs (negative: no limit) for input and takes one item. False when
  // the time ran out (or a signal interrupted the wait) with nothing taken. Never spins.
  virtual bool WaitInput(TInputItem& item, int timeoutMs) = 0;
  // Like WaitInput, and the wait also ends when wallSecond begins (whole seconds of the
  // time of day since the epoch). This one waits the milliseconds left, rounded up; a
  // device with an absolute timer overrides it, so that a wait that began late, or a clock
  // set meanwhile, still ends on that second.
  virtual bool WaitInputUntil(TInputItem& item, int timeoutMs, std::int64_t wallSecond);

  // Shows the buffer and the cursor, sending only what differs from what is shown.
  virtual void Flush(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                     bool cursorBlock) = 0;

  // Hands the device back to the shell (normal screen, cooked modes) until Resume, which
  // takes it again; the next Flush then repaints everything.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Hands text (UTF-8) to the system clipboard where the device has one it can reach;
  // nothing otherwise.
  virtual void SetClipboard(std::string_view /*utf8*/) {}
  // Whether SetClipboard would reach one now: where not, a large copy is not converted for
  // nothing.
  virtual bool TakesClipboard() const { return false; }
  // Rings the terminal's bell.
  virtual void Bell() {}
};
