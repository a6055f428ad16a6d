#include "platform/drivers/terminal_backend.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/keys.h"
#include "platform/core/view_flags.h"
#include "platform/drivers/system_clipboard.h"
#include "platform/drivers/terminal_environment.h"
#include "platform/drivers/terminfo_padding.h"
#include "runtime/printable_text.h"
#include "runtime/terminal_guard.h"
#include "runtime/terminal_io.h"

namespace {

using runtime::TerminalGuard;

// What terminfo says, read at the bottom of this file where <term.h> and its macros live.
struct TTerminfo {
  bool found = false;
  bool cursorAddressing = false;
  int colors = 8;
  bool autoMargins = true;
  bool deferredWrap = true;
  bool backColorErase = false;
  std::string insertChars, deleteChars, eraseChars, repeatChar, insertLines, deleteLines;
  std::string saveCursor, restoreCursor;
  std::string blink, acsc, enterAcs, exitAcs, enableAcs, enterCa, exitCa, keypadOn, keypadOff;
  std::string cursorNormal, cursorStyle;
  std::string setClipboard;
};
// Standard output's entry, read once: the start-up check and the backend both need it, and
// the type does not change while the program runs.
const TTerminfo& Terminfo();

// A full screen needs cursor addressing: without it (TERM=dumb, or a type terminfo does not
// know) the desktop would be a stream of garbage.
std::string TypeProblem(const TTerminfo& ti) {
  const char* term = std::getenv("TERM");
  const std::string name = term && *term ? term : "(none)";
  if (!ti.found) return "the terminal type \"" + name + "\" is not known";
  if (!ti.cursorAddressing) return "the terminal type \"" + name + "\" cannot place the cursor";
  return {};
}

// xterm sends Alt+key as the key with its eighth bit set unless told otherwise (mode 1036),
// which in UTF-8 is a character like any other: ask for an Esc before the key instead,
// with the user's own setting saved first and brought back on leaving. Terminals without
// the mode ignore the three.
constexpr std::string_view kModesOn =
    "\x1b[?1000h\x1b[?1002h\x1b[?1006h"  // mouse: presses, drags, SGR coordinates
    "\x1b[?2004h"                        // bracketed paste
    "\x1b[?1036s\x1b[?1036h";            // Alt as Esc before the key
constexpr std::string_view kModesOff = "\x1b[?1036r\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l";

std::string Or(const std::string& s, std::string_view fallback) {
  return s.empty() ? std::string(fallback) : s;
}

// How long the first paint waits for the probe's answer where no pause went before it: a
// terminal on this machine answers within a millisecond, one over a network may not.
constexpr int kFirstPaintAwaitMs = 100;
// Bytes written this long before a resize are taken to have reached the terminal at the
// size they were meant for: a terminal in the same machine reads them within a
// millisecond, one over a network link within its round trip, which this covers for most
// links. Over a slower one, a row written just before a resize may show shifted or
// wrapped until it is written again.
constexpr int kLandedMs = 250;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::unique_ptr<TTerminalBackend> TTerminalBackend::Open(std::string& error, bool belowOwnLines) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output must be a terminal";
    return nullptr;
  }
  const TTerminfo& ti = Terminfo();
  if (std::string problem = TypeProblem(ti); !problem.empty()) {
    error = problem;
    return nullptr;
  }
  TEnvLookup env = ProcessEnvironment();
  TSetup setup;
  TTerminalCaps& caps = setup.caps;
  caps.utf8 = LocaleIsUtf8(env);
  caps.colors = ti.colors;
  caps.form = ChooseColourForm(ti.colors, env);
  setup.paletteMode = ChoosePaletteMode(ti.colors, env);
  caps.monochrome = setup.paletteMode != apColor;
  caps.canBlink = !ti.blink.empty();
  caps.autoMargins = ti.autoMargins;
  caps.deferredWrap = ti.deferredWrap;
  caps.cursorShape = !ti.cursorStyle.empty();
  // The writer sends these in the ANSI form; an entry with another form goes without.
  caps.insertChars = ti.insertChars == "\x1b[%p1%d@";
  caps.deleteChars = ti.deleteChars == "\x1b[%p1%dP";
  caps.eraseChars = ti.eraseChars == "\x1b[%p1%dX";
  caps.backColorErase = ti.backColorErase;
  caps.repeatChar = ti.repeatChar == "%p1%c\x1b[%p2%{1}%-%db";
  caps.insertLines = ti.insertLines == "\x1b[%p1%dL";
  caps.deleteLines = ti.deleteLines == "\x1b[%p1%dM";
  caps.saveCursor = ti.saveCursor ==
                        "\x1b"
                        "7" &&
                    ti.restoreCursor ==
                        "\x1b"
                        "8";
  caps.keepsCellsOnResize = !ti.enterCa.empty();
  caps.acsc = ti.acsc;
  caps.enterAcs = ti.enterAcs;
  caps.exitAcs = ti.exitAcs;
  setup.escDelayMs = EscDelayMs(env);
  setup.eightBitAlt = SendsEightBitAlt(env);
  setup.systemClipboard = SystemClipboardWanted(!ti.setClipboard.empty(), env);

  setup.enterBytes = ti.enterCa + ti.keypadOn + std::string(kModesOn);
  // Where the line-drawing switch is a shift to the second set (^N), that set has to be
  // made the line-drawing one first; tmux and screen start it as plain ASCII, and the
  // user's shell may have changed it since.
  if (!caps.utf8) setup.enterBytes += ti.enableAcs;
  // The terminal's own default cursor, shape and blinking, whatever the entry's reset
  // (some set a steady block) says.
  setup.leaveBytes = std::string(kModesOff) + ti.exitAcs + "\x1b[0m" +
                     (caps.cursorShape ? "\x1b[0 q" : "") + Or(ti.cursorNormal, "\x1b[?25h") +
                     ti.keypadOff;
  // Without an alternate screen, leave a clean one rather than our last picture.
  setup.leaveBytes += ti.exitCa.empty() ? std::string("\x1b[H\x1b[2J") : ti.exitCa;

  TerminalGuard::Setup guardSetup;
  guardSetup.fd = STDIN_FILENO;
  guardSetup.outFd = STDOUT_FILENO;
  guardSetup.restoreBytes = setup.leaveBytes;
  guardSetup.modes = TerminalGuard::Modes::raw;
  guardSetup.recordEndRequests = true;
  if (!TerminalGuard::Install(guardSetup, error)) return nullptr;
  std::unique_ptr<TTerminalBackend> backend(new TTerminalBackend(setup));
  if (!(belowOwnLines ? backend->Take() : backend->Enter())) {
    error = std::string("cannot set the terminal to raw mode: ") + std::strerror(errno);
    return nullptr;  // the destructor gave the terminal back
  }
  return backend;
}

TTerminalBackend::TTerminalBackend(const TSetup& setup)
    : in_(STDIN_FILENO),
      out_(STDOUT_FILENO),
      caps_(setup.caps),
      paletteMode_(setup.paletteMode),
      enterBytes_(setup.enterBytes),
      leaveBytes_(setup.leaveBytes),
      systemClipboard_(setup.systemClipboard),
      decoder_({setup.caps.utf8, setup.eightBitAlt, setup.escDelayMs, 2000}),
      writer_(setup.caps),
      secondTimer_(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK)) {
  size_ = QuerySize();
}

TTerminalBackend::~TTerminalBackend() {
  if (!suspended_) ReadProbeAnswer(true);
  TerminalGuard::Uninstall();
  if (secondTimer_ >= 0) close(secondTimer_);
}

bool TTerminalBackend::Take() {
  if (!TerminalGuard::EnterModes()) return false;
  writer_.RepeatAnyGlyph(false);
  std::string question = probe_.AskHere(caps_, QuerySize(), NowMs());
  paintAwaitsAnswer_ = !question.empty();
  WriteAll(question);
  return true;
}

// The terminal may have changed while the shell had it, so whether it repeats any glyph is
// asked again, and only ASCII repeated until it answers.
bool TTerminalBackend::Enter() {
  if (!TerminalGuard::EnterModes()) return false;
  resizeQuestion_.Forget();  // an answer still due went to the shell
  writer_.RepeatAnyGlyph(false);
  std::string question = probe_.Ask(caps_, QuerySize(), NowMs());
  paintAwaitsAnswer_ = !question.empty();
  WriteAll(enterBytes_ + question);
  writer_.Invalidate();
  screenTaken_ = true;
  suspended_ = false;
  return true;
}

void TTerminalBackend::Hold(int ms) {
  const std::int64_t end = NowMs() + ms;
  for (std::int64_t now; (now = NowMs()) < end && TerminalGuard::PendingEndRequest() == 0;) {
    pollfd fd{in_, POLLIN, 0};
    int n = poll(&fd, 1, static_cast<int>(end - now));
    if (n < 0 && errno != EINTR) return;
    if (n <= 0) continue;
    if (!(fd.revents & POLLIN)) return;  // hung up: nothing more comes
    ReadAvailable();
  }
}

// Back from a stop: the shell had the terminal, so take it again and paint it all (at a
// new size the resize that follows repaints).
void TTerminalBackend::Reenter() {
  if (!Enter()) return;
  TScreenBuffer last = writer_.Shown();
  if (last.Width() == size_.x && last.Height() == size_.y && QuerySize() == size_) {
    AwaitProbeAnswer(kFirstPaintAwaitMs);
    paintAwaitsAnswer_ = false;
    WriteUpdate(last);
  }
}

// Asked only where the answer is sure to be heard as this one: no other question is out,
// and every byte written reached the terminal before the resize (bytes landing after it
// may have moved the cursor anywhere). Not either where the screen painted was smaller
// than the size the terminal had (held to the largest screen there is): what it kept
// was never the screen painted.
void TTerminalBackend::AskWhereTheCursorWent(TPoint sizeBefore) {
  const TScreenBuffer& shown = writer_.Shown();
  const std::int64_t now = NowMs();
  if (!screenTaken_ || suspended_ || !caps_.keepsCellsOnResize || probe_.Unanswered() ||
      now - lastUpdateMs_ < kLandedMs || sizeBefore != TPoint{shown.Width(), shown.Height()})
    return;
  WriteAll(resizeQuestion_.Ask(writer_.KnownCursor(), {shown.Width(), shown.Height()}, size_, now));
}

TPoint TTerminalBackend::QuerySize() const {
  winsize ws{};
  if (ioctl(out_, TIOCGWINSZ, &ws) == 0 && (ws.ws_col > 0 || ws.ws_row > 0))
    return {ws.ws_col, ws.ws_row};
  return {80, 25};
}

bool TTerminalBackend::TakeEnd(TInputItem& item) {
  const int signal = TerminalGuard::PendingEndRequest();
  if (signal == 0) return false;
  item = TInputItem{};
  item.kind = TInputKind::end;
  item.signal = signal;
  return true;
}

bool TTerminalBackend::TakeResize(TInputItem& item) {
  if (TerminalGuard::TakeContinued() && !suspended_) Reenter();
  if (!TerminalGuard::TakeResized()) return false;
  TPoint now = QuerySize();
  if (now == size_) {
    // Resized and back before it was looked at: the terminal may have lost cells at the
    // size in between, and no new size will repaint them.
    if (screenTaken_ && !suspended_ && writer_.Shown().Width() == now.x &&
        writer_.Shown().Height() == now.y) {
      TScreenBuffer last = writer_.Shown();
      writer_.Invalidate();
      WriteUpdate(last);
    }
    return false;
  }
  const TPoint before = size_;
  size_ = now;
  AskWhereTheCursorWent(before);
  item = TInputItem{};
  item.kind = TInputKind::resize;
  item.size = now;
  return true;
}

bool TTerminalBackend::TakeReady(TInputItem& item) {
  if (TakeEnd(item) || TakeResize(item)) return true;
  while (decoder_.Take(item)) {
    bool stopKey = item.kind == TInputKind::key && item.event.keyDown.keyCode == kbCtrlZ &&
                   item.event.keyDown.shiftState == kbCtrlShift;
    if (!stopKey) return true;
    ReadProbeAnswer(true);
    TerminalGuard::StopSelf();  // returns after SIGCONT
    if (TakeEnd(item) || TakeResize(item)) return true;
  }
  return false;
}

bool TTerminalBackend::WaitInput(TInputItem& item, int timeoutMs) {
  return Wait(item, timeoutMs, false);
}

bool TTerminalBackend::WaitInputUntil(TInputItem& item, int timeoutMs, std::int64_t wallSecond) {
  // Setting the timer also clears an expiry left from an earlier wait. A clock set
  // meanwhile cancels it, which ends the wait too: the caller reads the time again.
  itimerspec at{};
  at.it_value.tv_sec = static_cast<time_t>(wallSecond);
  if (secondTimer_ < 0 ||
      timerfd_settime(secondTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr) != 0)
    return TBackend::WaitInputUntil(item, timeoutMs, wallSecond);
  return Wait(item, timeoutMs, true);
}

bool TTerminalBackend::Wait(TInputItem& item, int timeoutMs, bool untilTimer) {
  std::int64_t deadline = NowMs() + (timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (TakeReady(item)) return true;
    std::int64_t now = NowMs();
    int wait = timeoutMs < 0 ? -1 : static_cast<int>(deadline > now ? deadline - now : 0);
    int pending = decoder_.MsUntilDeadline(now);
    if (pending >= 0 && (wait < 0 || pending < wait)) wait = pending;
    TWoke woke = PollOnce(wait, untilTimer);
    decoder_.Poll(NowMs());
    if (TakeReady(item)) return true;
    if (woke == TWoke::timer) return false;
    if (woke == TWoke::nothing && timeoutMs >= 0 && NowMs() >= deadline) return false;
  }
}

TTerminalBackend::TWoke TTerminalBackend::PollOnce(int timeoutMs, bool untilTimer) {
  pollfd fds[3] = {
      {in_, POLLIN, 0}, {TerminalGuard::WakeFd(), POLLIN, 0}, {secondTimer_, POLLIN, 0}};
  int n = poll(fds, untilTimer ? 3 : 2, timeoutMs);
  if (n < 0) return errno == EINTR ? TWoke::input : TWoke::nothing;
  if (n == 0) return TWoke::nothing;
  if (fds[1].revents & POLLIN) TerminalGuard::DrainWake();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadAvailable();
  if (untilTimer && (fds[2].revents & POLLIN)) {
    // The count of expiries, or ECANCELED when the clock was set: the second is over
    // either way.
    std::uint64_t expiries = 0;
    if (read(secondTimer_, &expiries, sizeof expiries) > 0 || errno == ECANCELED)
      return TWoke::timer;
  }
  return TWoke::input;
}

void TTerminalBackend::ReadAvailable() {
  char buf[4096];
  ssize_t n = read(in_, buf, sizeof buf);
  if (n > 0) {
    decoder_.AwaitCursorReport(resizeQuestion_.Due());
    decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(n)), NowMs());
    HearReports();
    // A byte that starts no character types nothing: say so.
    if (decoder_.TakeUnmappable()) WriteAll("\a");
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: end as on a hang-up, even where hang-ups are ignored, rather
    // than poll a dead terminal.
    TerminalGuard::RequestEnd(SIGHUP);
  }
}

// Answers come in the order asked, and the resize question is asked only while the probe
// has none due: a report is the resize question's answer while that has one due.
void TTerminalBackend::HearReports() {
  for (TPoint at; decoder_.TakeCursorReport(at);)
    if (!resizeQuestion_.Hear(at))
      if (std::optional<bool> repeats = probe_.Hear(at)) writer_.RepeatAnyGlyph(*repeats);
}

// Input that comes meanwhile stays decoded for later (or is lost with the program, as any
// typed after the last read).
void TTerminalBackend::ReadProbeAnswer(bool wait) {
  auto due = [this](std::int64_t now) {
    return std::max(probe_.MsToAwait(now), resizeQuestion_.MsToAwait(now));
  };
  if (wait) {
    ReadWhileAwaited(due);
  } else if (pollfd fd{in_, POLLIN, 0}; due(NowMs()) > 0 && poll(&fd, 1, 0) > 0) {
    if (fd.revents & POLLIN) ReadAvailable();
  }
}

void TTerminalBackend::AwaitProbeAnswer(int boundMs) {
  const std::int64_t end = NowMs() + boundMs;
  ReadWhileAwaited([&](std::int64_t now) {
    return static_cast<int>(std::min<std::int64_t>(probe_.MsToAwait(now), end - now));
  });
}

void TTerminalBackend::AwaitResizeAnswer() {
  ReadWhileAwaited([this](std::int64_t now) { return resizeQuestion_.MsToAwait(now); });
  if (std::optional<int> dropped = resizeQuestion_.TakeRowsDropped())
    writer_.KeptBelow(*dropped, size_);
}

void TTerminalBackend::ReadWhileAwaited(const std::function<int(std::int64_t)>& msToAwait) {
  for (int ms; (ms = msToAwait(NowMs())) > 0;) {
    pollfd fd{in_, POLLIN, 0};
    int n = poll(&fd, 1, ms);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || !(fd.revents & POLLIN)) return;
    ReadAvailable();
  }
}

void TTerminalBackend::Flush(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
                             bool cursorBlock) {
  cursor_ = cursor;
  cursorVisible_ = cursorVisible;
  cursorBlock_ = cursorBlock;
  if (suspended_) return;
  if (!screenTaken_) {
    WriteAll(enterBytes_);
    writer_.Invalidate();
    screenTaken_ = true;
  }
  if (paintAwaitsAnswer_) {
    AwaitProbeAnswer(kFirstPaintAwaitMs);
    paintAwaitsAnswer_ = false;
  } else {
    ReadProbeAnswer(false);  // an answer that came late, for the next runs of shade
  }
  AwaitResizeAnswer();
  WriteUpdate(screen);
}

void TTerminalBackend::WriteUpdate(const TScreenBuffer& screen) {
  const std::int64_t now = NowMs();
  if (now - lastUpdateMs_ >= kLandedMs) writer_.Settled();
  std::string bytes = writer_.Update(screen, cursor_, cursorVisible_, cursorBlock_);
  if (bytes.empty()) return;
  WriteAll(bytes);
  lastUpdateMs_ = now;
}

void TTerminalBackend::Suspend() {
  if (suspended_) return;
  ReadProbeAnswer(true);
  TerminalGuard::Restore();
  suspended_ = true;
}

void TTerminalBackend::Resume() {
  if (!suspended_) return;
  Enter();
  TerminalGuard::TakeContinued();  // a stop during the shell escape needs nothing more
  TerminalGuard::TakeResized();
  size_ = QuerySize();
}

void TTerminalBackend::SetClipboard(std::string_view utf8) {
  if (systemClipboard_ && !suspended_) WriteAll(SystemClipboardSequence(utf8));
}

void TTerminalBackend::WriteAll(std::string_view bytes) {
  // A failed write: the terminal is gone. A terminal that has stopped reading is not waited
  // on once the program is asked to end: the unsaved texts need the program, not the screen.
  const auto endRequested = [] { return TerminalGuard::PendingEndRequest() != 0; };
  if (!runtime::WriteFullyWaiting(out_, bytes, endRequested)) TerminalGuard::RequestEnd(SIGHUP);
}

std::string TerminalTypeProblem() { return TypeProblem(Terminfo()); }

std::unique_ptr<TTerminalBackend> MakeTerminalBackend(bool belowOwnLines) {
  std::string error;
  std::unique_ptr<TTerminalBackend> backend = TTerminalBackend::Open(error, belowOwnLines);
  if (!backend)
    std::fprintf(stderr, "Cannot use the terminal: %s\n", runtime::PrintableText(error).c_str());
  return backend;
}

// ---------------------------------------------------------------------------------------
// Terminfo. <term.h> defines a macro for every capability name (columns, lines, buttons,
// tab...), so it comes last and nothing after it uses such names.
#include <term.h>

namespace {

std::string StringCap(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  // Every string goes out as it is, never through the library's delaying output routine.
  return WithoutPadding(s);
}

TTerminfo ReadTerminfo(int fd) {
  TTerminfo t;
  int status = 0;
  if (setupterm(nullptr, fd, &status) != 0) return t;  // unknown: the defaults above
  t.found = true;
  t.cursorAddressing = !StringCap("cup").empty();
  int n = tigetnum(const_cast<char*>("colors"));
  t.colors = n < 0 ? 0 : n;
  t.autoMargins = tigetflag(const_cast<char*>("am")) > 0;
  t.deferredWrap = tigetflag(const_cast<char*>("xenl")) > 0;
  t.backColorErase = tigetflag(const_cast<char*>("bce")) > 0;
  t.insertChars = StringCap("ich");
  t.deleteChars = StringCap("dch");
  t.eraseChars = StringCap("ech");
  t.repeatChar = StringCap("rep");
  t.insertLines = StringCap("il");
  t.deleteLines = StringCap("dl");
  t.saveCursor = StringCap("sc");
  t.restoreCursor = StringCap("rc");
  t.blink = StringCap("blink");
  t.acsc = StringCap("acsc");
  t.enterAcs = StringCap("smacs");
  t.exitAcs = StringCap("rmacs");
  t.enableAcs = StringCap("enacs");
  t.enterCa = StringCap("smcup");
  t.exitCa = StringCap("rmcup");
  t.keypadOn = StringCap("smkx");
  t.keypadOff = StringCap("rmkx");
  t.cursorNormal = StringCap("cnorm");
  t.cursorStyle = StringCap("Ss");
  t.setClipboard = StringCap("Ms");
  del_curterm(cur_term);
  return t;
}

const TTerminfo& Terminfo() {
  static const TTerminfo terminfo = ReadTerminfo(STDOUT_FILENO);
  return terminfo;
}

}  // namespace
