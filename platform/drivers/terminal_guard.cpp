/*
 * Puts a terminal into raw mode and gives it back from normal code, from exit and from signal
 * handlers, all through the one static guard state. Install must succeed before EnterRaw, which
 * sets held; RestoreNow acts only while held is set and clears it, so the ways out can overlap.
 * Stop, continue and resize signals leave a flag and a byte in a pipe for the input loop. After a
 * stop or a Restore the caller has to call EnterRaw again.
 */
#include "platform/drivers/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT,
                                  SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Same order as the last three InstallHandler calls in Install: Uninstall walks this array to put
// entries 9 to 11 of previous back, so a different order would swap handlers.
constexpr int kFlagSignals[] = {SIGWINCH, SIGCONT, SIGTSTP};
constexpr std::size_t kMaxRestoreBytes = 1024;

// Everything the handlers touch: fixed storage, written before the handlers go in.
struct TGuardState {
  bool installed = false;
  int fd = -1;
  termios saved{};
  char restore[kMaxRestoreBytes];
  std::size_t restoreLength = 0;
  volatile sig_atomic_t held = 0;  // raw mode and our screen are in force
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  int wake[2] = {-1, -1};
  struct sigaction previous[sizeof kEndingSignals / sizeof(int) + sizeof kFlagSignals / sizeof(int)];
};
TGuardState guard;

void WriteAllSafe(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

// The pipe does not block, so a full one just drops the byte and stays readable. errno is kept
// because the handler may have interrupted code about to read it.
void Wake() {
  int saved = errno;
  char c = 1;
  if (guard.wake[1] >= 0) (void)!write(guard.wake[1], &c, 1);
  errno = saved;
}

void RestoreNow() {
  if (!guard.held) return;
  // Cleared before the write, so a handler that interrupts it does not send the bytes again.
  guard.held = 0;
  WriteAllSafe(guard.fd, guard.restore, guard.restoreLength);
  tcsetattr(guard.fd, TCSADRAIN, &guard.saved);
}

void OnEndingSignal(int sig) {
  RestoreNow();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered as the handler returns, with the default action
}

void OnStop(int) {
  int saved = errno;
  RestoreNow();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // SIGTSTP is blocked while its own handler runs; without this the raise would stay pending and
  // the process would not stop here.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  struct sigaction sa {};
  sa.sa_handler = OnStop;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTSTP, &sa, nullptr);
  guard.continued = 1;
  Wake();
  errno = saved;
}

void OnFlagSignal(int sig) {
  if (sig == SIGWINCH) guard.resized = 1;
  if (sig == SIGCONT) guard.continued = 1;
  Wake();
}

void InstallHandler(int sig, void (*handler)(int), struct sigaction* previous) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a signal ends the wait in poll()
  sigaction(sig, &sa, previous);
}

bool OpenWakePipe() {
  if (pipe(guard.wake) != 0) return false;
  for (int fd : guard.wake) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

}  // namespace

bool TTerminalGuard::Install(int fd, const std::string& restoreBytes, std::string& error) {
  // Every check that can fail comes before the first handler goes in, so a false return leaves the
  // signals as they were.
  if (guard.installed) {
    error = "the terminal is already in use by this program";
    return false;
  }
  if (restoreBytes.size() > kMaxRestoreBytes) {
    error = "terminal reset sequence too long";
    return false;
  }
  if (tcgetattr(fd, &guard.saved) != 0) {
    error = std::string("cannot read the terminal modes: ") + std::strerror(errno);
    return false;
  }
  if (!OpenWakePipe()) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  guard.fd = fd;
  std::memcpy(guard.restore, restoreBytes.data(), restoreBytes.size());
  guard.restoreLength = restoreBytes.size();
  std::size_t i = 0;
  for (int sig : kEndingSignals) {
    InstallHandler(sig, OnEndingSignal, &guard.previous[i]);
    // A signal the program was told to ignore (started under nohup) stays ignored.
    if (guard.previous[i].sa_handler == SIG_IGN) sigaction(sig, &guard.previous[i], nullptr);
    ++i;
  }
  InstallHandler(SIGWINCH, OnFlagSignal, &guard.previous[i++]);
  InstallHandler(SIGCONT, OnFlagSignal, &guard.previous[i++]);
  InstallHandler(SIGTSTP, OnStop, &guard.previous[i++]);
  static bool atExitRegistered = false;
  // atexit handlers cannot be removed, so a second Install must not add another; after Uninstall
  // held is 0 and the registered one does nothing.
  if (!atExitRegistered) {
    std::atexit([] { RestoreNow(); });
    atExitRegistered = true;
  }
  guard.installed = true;
  return true;
}

void TTerminalGuard::Uninstall() {
  if (!guard.installed) return;
  RestoreNow();
  std::size_t i = 0;
  for (int sig : kEndingSignals) sigaction(sig, &guard.previous[i++], nullptr);
  for (int sig : kFlagSignals) sigaction(sig, &guard.previous[i++], nullptr);
  // The pipe closes only after the old handlers are back, so Wake cannot write to a closed
  // descriptor.
  for (int& fd : guard.wake) {
    close(fd);
    fd = -1;
  }
  guard.installed = false;
}

bool TTerminalGuard::EnterRaw() {
  termios current{};
  if (tcgetattr(guard.fd, &current) != 0) return false;
  // After we gave the terminal back, the shell may have changed its modes: those are the
  // ones to restore. Modes that are still raw are ours, never the ones to go back to.
  if (!guard.held && (current.c_lflag & ICANON)) {
    guard.saved = current;
  }
  // Starts from the saved modes, so settings not named below stay as the user had them.
  termios raw = guard.saved;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  raw.c_oflag &= ~OPOST;
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(guard.fd, TCSADRAIN, &raw) != 0) return false;
  guard.held = 1;
  return true;
}

void TTerminalGuard::Restore() { RestoreNow(); }

void TTerminalGuard::StopSelf() { raise(SIGTSTP); }

bool TTerminalGuard::TakeResized() {
  if (!guard.resized) return false;
  guard.resized = 0;
  return true;
}

bool TTerminalGuard::TakeContinued() {
  if (!guard.continued) return false;
  guard.continued = 0;
  return true;
}

int TTerminalGuard::WakeFd() { return guard.wake[0]; }

void TTerminalGuard::DrainWake() {
  char buf[64];
  // Ends when the empty non-blocking pipe makes read() fail; with a blocking pipe it would hang
  // here.
  while (guard.wake[0] >= 0 && read(guard.wake[0], buf, sizeof buf) > 0) {
  }
}
