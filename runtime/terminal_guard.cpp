#include "runtime/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "runtime/terminal_io.h"

namespace runtime {
namespace {

// Every signal whose default action ends the process, besides those in kEndRequests and
// the real-time ones. SIGKILL cannot be caught; SIGXFSZ is ignored instead.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGSEGV, SIGABRT, SIGBUS,    SIGFPE,  SIGILL,  SIGUSR1, SIGUSR2,
    SIGPIPE,   SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGTRAP, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Asked to end: recorded for a program that saves first, else ending like the others.
constexpr int kEndRequests[] = {SIGHUP, SIGTERM, SIGQUIT};
constexpr std::size_t kMaxRestoreBytes = 1024;
// How long a recorded end request may wait for the program to come round to it before one
// more request ends the program at once: far longer than any wait the program serves the
// request from, far shorter than a user's patience with a program that will not end.
constexpr long kComeRoundSeconds = 5;

// Everything the handlers touch: fixed storage, written before the handlers go in.
struct TGuardState {
  bool installed = false;
  int fd = -1;
  int outFd = 1;
  TerminalGuard::Modes modes = TerminalGuard::Modes::raw;
  bool recordEndRequests = false;
  void (*onInterrupt)() = nullptr;
  termios saved{};
  char restore[kMaxRestoreBytes];
  std::size_t restoreLength = 0;
  volatile sig_atomic_t held = 0;  // our modes (and screen) are in force
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  volatile sig_atomic_t endRequest = 0;
  volatile sig_atomic_t endRequestSince = 0;  // monotonic seconds when it was recorded
  int wake[2] = {-1, -1};
  struct sigaction previous[NSIG];
  bool replaced[NSIG] = {};
};
TGuardState guard;

void Wake() {
  int saved = errno;
  char c = 1;
  if (guard.wake[1] >= 0) (void)!write(guard.wake[1], &c, 1);
  errno = saved;
}

void RestoreNow() {
  if (!guard.held) return;
  guard.held = 0;
  WriteFullyWaiting(guard.outFd, std::string_view(guard.restore, guard.restoreLength));
  tcsetattr(guard.fd, TCSADRAIN, &guard.saved);
}

void OnEndingSignal(int sig) {
  RestoreNow();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered as the handler returns, with the default action
}

long MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
  return static_cast<long>(now.tv_sec);
}

void RecordEndRequest(int sig) {
  if (guard.endRequest) return;
  guard.endRequestSince = static_cast<sig_atomic_t>(MonotonicSeconds());
  guard.endRequest = sig;
}

void OnEndRequest(int sig) {
  // A closing terminal sends its hang-up twice (the terminal, then the shell), and a user
  // may repeat a termination: those only repeat the request the program is coming round
  // to. A program that has not come round to it for a long time is stuck, and the next
  // request ends it.
  if (guard.endRequest && MonotonicSeconds() - guard.endRequestSince > kComeRoundSeconds) {
    OnEndingSignal(sig);
    return;
  }
  const int saved = errno;
  RecordEndRequest(sig);
  Wake();
  errno = saved;
}

void OnInterrupt(int) {
  if (guard.onInterrupt) guard.onInterrupt();
  Wake();
}

void InstallHandler(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a signal ends the wait in poll()
  sigaction(sig, &sa, &guard.previous[sig]);
  guard.replaced[sig] = true;
}

// As InstallHandler, but a signal the program was told to ignore (started under nohup)
// stays ignored.
void InstallUnlessIgnored(int sig, void (*handler)(int)) {
  InstallHandler(sig, handler);
  if (guard.previous[sig].sa_handler == SIG_IGN) sigaction(sig, &guard.previous[sig], nullptr);
}

void OnStop(int) {
  int saved = errno;
  RestoreNow();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  struct sigaction sa {};
  sa.sa_handler = OnStop;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTSTP, &sa, nullptr);
  guard.continued = 1;
  guard.resized = 1;  // the terminal may have changed size while we were stopped
  Wake();
  errno = saved;
}

void OnFlagSignal(int sig) {
  if (sig == SIGWINCH) guard.resized = 1;
  if (sig == SIGCONT) {
    guard.continued = 1;
    guard.resized = 1;
  }
  Wake();
}

void InstallHandlers() {
  for (int sig : kEndingSignals) {
    if (sig == SIGINT && guard.onInterrupt) continue;
    InstallUnlessIgnored(sig, OnEndingSignal);
  }
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) InstallUnlessIgnored(sig, OnEndingSignal);
  for (int sig : kEndRequests)
    InstallUnlessIgnored(sig, guard.recordEndRequests ? OnEndRequest : OnEndingSignal);
  if (guard.onInterrupt) InstallHandler(SIGINT, OnInterrupt);
  InstallHandler(SIGWINCH, OnFlagSignal);
  InstallHandler(SIGCONT, OnFlagSignal);
  InstallHandler(SIGTSTP, OnStop);
  InstallHandler(SIGXFSZ, SIG_IGN);
}

bool OpenWakePipe() {
  if (pipe(guard.wake) != 0) return false;
  for (int fd : guard.wake) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

termios ModesFrom(const termios& saved, TerminalGuard::Modes modes) {
  termios t = saved;
  if (modes == TerminalGuard::Modes::console) {
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // The console writes its own carriage return before each line feed; without the
    // driver's, a line feed is the one-byte way down a column.
    t.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  } else {
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB);
    t.c_cflag |= CS8;
  }
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

bool TerminalGuard::Install(const Setup& setup, std::string& error) {
  if (guard.installed) {
    error = "the terminal is already in use by this program";
    return false;
  }
  if (setup.restoreBytes.size() > kMaxRestoreBytes) {
    error = "terminal reset sequence too long";
    return false;
  }
  if (tcgetattr(setup.fd, &guard.saved) != 0) {
    error = std::string("cannot read the terminal modes: ") + std::strerror(errno);
    return false;
  }
  if (!OpenWakePipe()) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  guard.fd = setup.fd;
  guard.outFd = setup.outFd;
  guard.modes = setup.modes;
  guard.recordEndRequests = setup.recordEndRequests;
  guard.onInterrupt = setup.onInterrupt;
  guard.resized = 0;
  guard.continued = 0;
  guard.endRequest = 0;
  std::memcpy(guard.restore, setup.restoreBytes.data(), setup.restoreBytes.size());
  guard.restoreLength = setup.restoreBytes.size();
  InstallHandlers();
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit([] { RestoreNow(); });
    atExitRegistered = true;
  }
  guard.installed = true;
  return true;
}

void TerminalGuard::Uninstall() {
  if (!guard.installed) return;
  RestoreNow();
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!guard.replaced[sig]) continue;
    sigaction(sig, &guard.previous[sig], nullptr);
    guard.replaced[sig] = false;
  }
  for (int& fd : guard.wake) {
    close(fd);
    fd = -1;
  }
  guard.installed = false;
}

bool TerminalGuard::EnterModes() {
  termios current{};
  if (tcgetattr(guard.fd, &current) != 0) return false;
  // After we gave the terminal back, the shell may have changed its modes: those are the
  // ones to restore. Modes that are still ours are never the ones to go back to.
  if (!guard.held && (current.c_lflag & ICANON)) guard.saved = current;
  termios ours = ModesFrom(guard.saved, guard.modes);
  if (tcsetattr(guard.fd, TCSADRAIN, &ours) != 0) return false;
  guard.held = 1;
  return true;
}

void TerminalGuard::Restore() { RestoreNow(); }

void TerminalGuard::RestoreDispositionsForChild() {
  if (!guard.installed) return;
  for (int sig = 1; sig < NSIG; ++sig)
    if (guard.replaced[sig]) sigaction(sig, &guard.previous[sig], nullptr);
}

void TerminalGuard::StopSelf() { raise(SIGTSTP); }

bool TerminalGuard::TakeResized() {
  if (!guard.resized) return false;
  guard.resized = 0;
  return true;
}

bool TerminalGuard::TakeContinued() {
  if (!guard.continued) return false;
  guard.continued = 0;
  return true;
}

int TerminalGuard::PendingEndRequest() { return guard.endRequest; }

void TerminalGuard::RequestEnd(int signal) { RecordEndRequest(signal); }

void TerminalGuard::HoldEndRequests() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndRequests) sigaddset(&set, sig);
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

int TerminalGuard::WakeFd() { return guard.wake[0]; }

void TerminalGuard::DrainWake() {
  char buf[64];
  while (guard.wake[0] >= 0 && read(guard.wake[0], buf, sizeof buf) > 0) {
  }
}

}  // namespace runtime
