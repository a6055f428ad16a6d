#include "platform/drivers/drivers.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "platform/core/globals.h"
#include "platform/drivers/mouse_layer.h"
#include "runtime/printable_text.h"
#include "runtime/terminal_guard.h"
#include "runtime/terminal_io.h"
#include "runtime/utf8_text.h"

PLATFORM_GLOBAL(TScreenBuffer, ScreenBuffer, {});
PLATFORM_GLOBAL(int, ScreenWidth, 0);
PLATFORM_GLOBAL(int, ScreenHeight, 0);

PLATFORM_GLOBAL(std::uint16_t, DoubleDelay, 8);
PLATFORM_GLOBAL(std::uint16_t, RepeatDelay, 8);
PLATFORM_GLOBAL(bool, MouseReverse, false);
PLATFORM_GLOBAL(bool, MouseEvents, false);
PLATFORM_GLOBAL(std::uint8_t, MouseButtons, 0);
PLATFORM_GLOBAL(TPoint, MouseWhere, {});

namespace {

using Clock = std::chrono::steady_clock;

// 18.2 ticks per second: one tick is 10000/182 ms.
constexpr std::int64_t kTickNumerator = 182;
constexpr std::int64_t kTickDenominator = 10000;
constexpr unsigned kEndingTerminalSeconds = 3;

struct TDriverState {
  std::unique_ptr<TBackend> backend;
  // Mouse and key events wait in separate queues, so their order relative to each other is not
  // kept.
  std::deque<TEvent> mouseQueue;
  std::deque<TEvent> keyQueue;
  TMouseLayer mouse;
  bool resizePending = false;
  TPoint cursor;
  bool cursorVisible = false;
  bool cursorBlock = false;
  Clock::time_point start = Clock::now();
  std::function<std::uint32_t()> tickSource;
  TEmergencySave emergencySave;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
TDriverState& State() {
  static TDriverState state;
  return state;
}
PLATFORM_STATE_RESET(State().tickSource = nullptr);

std::int64_t MsSinceStart() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - State().start)
      .count();
}

// Milliseconds until the tick counter reaches `tick` (0 when it has).
int MsUntilTick(std::uint32_t tick) {
  std::uint32_t now = TicksNow();
  if (static_cast<std::int32_t>(tick - now) <= 0) return 0;
  if (State().tickSource) {
    // A foreign clock: count whole ticks, rounded up.
    return static_cast<int>(
        (static_cast<std::int64_t>(tick - now) * kTickDenominator + kTickNumerator - 1) /
        kTickNumerator);
  }
  std::int64_t dueMs =
      (static_cast<std::int64_t>(tick) * kTickDenominator + kTickNumerator - 1) / kTickNumerator;
  std::int64_t wait = dueMs - MsSinceStart();
  return wait < 1 ? 1 : static_cast<int>(wait);
}

// The globals are copies of the mouse layer's state, so this must follow whatever changes the
// layer.
void PublishMouseState() {
  MouseButtons = State().mouse.Buttons();
  MouseWhere = State().mouse.Where();
}

void ApplyResize(TPoint size) {
  size.x = std::clamp(size.x, 0, maxScreenWidth);
  size.y = std::clamp(size.y, 0, maxScreenHeight);
  // An unchanged size raises no resize, which lets ResumeDrivers call this every time.
  if (size.x == ScreenWidth && size.y == ScreenHeight) return;
  ScreenBuffer.Resize(size.x, size.y);
  ScreenWidth = ScreenBuffer.Width();
  ScreenHeight = ScreenBuffer.Height();
  State().resizePending = true;
}

// The lines name files, whose names may hold bytes a terminal takes as commands.
void WriteLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    runtime::WriteFullyWaiting(STDOUT_FILENO, runtime::PrintableText(line) + "\n");
  }
}

[[noreturn]] void EndBySignal(int signal) {
  // A closing terminal's second hang-up, or a repeated termination, must not cut the
  // rescue short.
  runtime::TerminalGuard::HoldEndRequests();
  std::vector<std::string> report;
  if (TEmergencySave save = std::move(State().emergencySave)) report = save();
  // The texts are safe; a terminal that has stopped reading gets a few seconds to take the
  // bytes that restore it and the report, then the program ends regardless.
  alarm(kEndingTerminalSeconds);
  DoneDrivers();  // the terminal as it was found
  WriteLines(report);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);  // a signal whose default does not end the process
}

void Dispatch(TInputItem& item) {
  TDriverState& s = State();
  switch (item.kind) {
    case TInputKind::key:
    case TInputKind::paste: s.keyQueue.push_back(std::move(item.event)); break;
    case TInputKind::mouse: {
      TMouseSettings settings{DoubleDelay, RepeatDelay, MouseReverse};
      s.mouse.Report(item.where, item.buttons, item.wheel, TicksNow(), settings, s.mouseQueue);
      PublishMouseState();
      break;
    }
    case TInputKind::resize: ApplyResize(item.size); break;
    case TInputKind::end: EndBySignal(item.signal);
    case TInputKind::none:
    case TInputKind::cursorReport: break;
  }
}

bool TakeDueAuto() {
  TEvent e;
  if (!State().mouse.TakeAuto(TicksNow(), e)) return false;
  State().mouseQueue.push_back(e);
  return true;
}

bool SomethingQueued() {
  const TDriverState& s = State();
  return !s.mouseQueue.empty() || !s.keyQueue.empty() || s.resizePending;
}

// How long the next wait may last: the caller's limit, cut short by a due auto-repeat.
int WaitLimit(int timeoutMs, Clock::time_point deadline) {
  int limit = timeoutMs;
  if (timeoutMs >= 0) {
    // Rounded up: a wait cut to 0 ms short of the deadline would only come back to wait
    // again, over and over, until the deadline passed.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    limit = left.count() < 0 ? 0 : static_cast<int>(left.count());
  }
  if (auto due = State().mouse.AutoDue()) {
    int untilAuto = MsUntilTick(*due);
    // A negative limit means no limit, so the repeat's time replaces it: -1 with a repeat 440 ms
    // away becomes 440.
    if (limit < 0 || untilAuto < limit) limit = untilAuto;
  }
  return limit;
}

}  // namespace

// Starts from empty queues and a tick count of zero, but keeps the tick source and emergency save
// set earlier. A null backend is accepted and gives a 0 by 0 screen without a mouse.
void InitDrivers(std::unique_ptr<TBackend> backend) {
  TDriverState& s = State();
  s.backend = std::move(backend);
  s.mouseQueue.clear();
  s.keyQueue.clear();
  s.mouse = TMouseLayer{};
  s.resizePending = false;
  s.start = Clock::now();
  s.cursor = {};
  s.cursorVisible = false;
  s.cursorBlock = false;
  TPoint size = s.backend ? s.backend->Size() : TPoint{};
  ScreenBuffer.Resize(size.x, size.y);
  ScreenWidth = ScreenBuffer.Width();
  ScreenHeight = ScreenBuffer.Height();
  MouseEvents = s.backend != nullptr;
  PublishMouseState();
}

// ScreenBuffer and its size stay as they are; a second call finds no backend and changes nothing
// more.
void DoneDrivers() {
  TDriverState& s = State();
  s.backend.reset();
  s.mouseQueue.clear();
  s.keyQueue.clear();
  s.mouse = TMouseLayer{};
  s.resizePending = false;
  MouseEvents = false;
  PublishMouseState();
}

// The driver layer keeps ownership: the pointer is good until the next InitDrivers or DoneDrivers,
// and null when no backend is installed.
TBackend* CurrentBackend() { return State().backend.get(); }

void SetCursor(TPoint where, bool visible, bool block) {
  TDriverState& s = State();
  s.cursor = where;
  s.cursorVisible = visible;
  s.cursorBlock = block;
}

void UpdateScreen() {
  TDriverState& s = State();
  if (s.backend) s.backend->Flush(ScreenBuffer, s.cursor, s.cursorVisible, s.cursorBlock);
}

bool GetMouseEvent(TEvent& event) {
  TDriverState& s = State();
  if (s.mouseQueue.empty()) return false;
  event = std::move(s.mouseQueue.front());
  s.mouseQueue.pop_front();
  return true;
}

bool GetKeyEvent(TEvent& event) {
  TDriverState& s = State();
  if (s.keyQueue.empty()) return false;
  event = std::move(s.keyQueue.front());
  s.keyQueue.pop_front();
  return true;
}

// Several size changes before this call come out as one, with the latest size.
bool TakeResize(TPoint& newSize) {
  TDriverState& s = State();
  if (!s.resizePending) return false;
  s.resizePending = false;
  newSize = {ScreenWidth, ScreenHeight};
  return true;
}

namespace {

// wallSecond < 0: no second to end at.
void WaitForEventsUntil(int timeoutMs, std::int64_t wallSecond) {
  TDriverState& s = State();
  if (!s.backend || SomethingQueued()) return;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  TInputItem item;
  auto wait = [&] {
    // A due auto-repeat makes the limit 0, so input that is already there (the release
    // that ends the repeat) is read before the repeat is made.
    const int limit = WaitLimit(timeoutMs, deadline);
    return wallSecond < 0 ? s.backend->WaitInput(item, limit)
                          : s.backend->WaitInputUntil(item, limit, wallSecond);
  };
  while (wait()) {
    Dispatch(item);
    if (SomethingQueued()) return;
  }
  // The time ran out, an auto-repeat fell due, or a signal cut the wait short: either
  // way the caller gets control back and waits again if it found nothing.
  TakeDueAuto();
}

}  // namespace

void WaitForEvents(int timeoutMs) { WaitForEventsUntil(timeoutMs, -1); }

void WaitForEventsToNextSecond() {
  using namespace std::chrono;
  const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch());
  WaitForEventsUntil(-1, now.count() + 1);
}

std::uint32_t TicksNow() {
  TDriverState& s = State();
  if (s.tickSource) return s.tickSource();
  // Rounded down to whole ticks: 1000 ms gives 18.
  return static_cast<std::uint32_t>(MsSinceStart() * kTickNumerator / kTickDenominator);
}

void SetTickSource(std::function<std::uint32_t()> source) {
  State().tickSource = std::move(source);
}

void RingBell() {
  if (TBackend* b = State().backend.get()) b->Bell();
}

void SetSystemClipboard(std::string_view utf8Text) {
  TBackend* b = State().backend.get();
  if (b && b->TakesClipboard()) b->SetClipboard(utf8Text);
}

void SetEmergencySave(TEmergencySave save) { State().emergencySave = std::move(save); }

void EndIfRequested() {
  if (const int signal = runtime::TerminalGuard::PendingEndRequest(); signal != 0)
    EndBySignal(signal);
}

void SuspendDrivers() {
  TDriverState& s = State();
  if (!s.backend) return;
  s.backend->Suspend();
  // A button let go while the shell has the terminal may never be reported here, so the mouse
  // state is not carried across. Events already queued stay.
  s.mouse.Reset();
  PublishMouseState();
}

void ResumeDrivers() {
  TDriverState& s = State();
  if (!s.backend) return;
  s.backend->Resume();
  // The window may have changed size meanwhile; the buffer must be resized before UpdateScreen
  // sends it.
  ApplyResize(s.backend->Size());
  UpdateScreen();
}
