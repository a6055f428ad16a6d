/*
 * Runs a program under a pseudo-terminal and carries bytes between it and the in-memory emulator.
 * PumpUntil alone reads the program's output, and the waits for text and for exit are built on it,
 * so the screen and the recorded output stand still between pumps. Reap records the exit once, and
 * the destructor relies on that record.
 */
#include "tests/support/vterm_terminal.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

extern char** environ;

std::vector<std::string> VtTerminal::XtermEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    // These are dropped, not just overridden: an LC_ variable would win over LANG, and COLUMNS or
    // LINES could hide the pseudo-terminal's real size.
    if (v.starts_with("TERM=") || v.starts_with("LANG=") || v.starts_with("LC_") ||
        v.starts_with("TMUX=") || v.starts_with("COLUMNS=") || v.starts_with("LINES="))
      continue;
    env.emplace_back(v);
  }
  env.emplace_back("TERM=xterm-256color");
  env.emplace_back("LANG=C.UTF-8");
  return env;
}

namespace {

// The strings as the null-ended array of pointers that execve takes.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

VtTerminal::VtTerminal(int width, int height, const std::vector<std::string>& argv,
                       const std::string& dir, const std::vector<std::string>& env)
    : vt_(width, height), height_(height) {
  // Everything the child needs is made before the fork: after it only async-signal-safe
  // calls are allowed.
  std::vector<std::string> args = argv, environment = env;
  // The pointers lead into args and environment, which must stay unchanged until execve.
  std::vector<char*> argp = Pointers(args), envp = Pointers(environment);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(width);
  size.ws_row = static_cast<unsigned short>(height);
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    // As in a shell, 126 and 127 tell a failed start from the program's own status. _exit keeps
    // the child from running the test process's exit handlers.
    if (chdir(dir.c_str()) != 0) _exit(126);
    execve(argp[0], argp.data(), envp.data());
    _exit(127);
  }
}

void VtTerminal::Resize(int width, int height) {
  vt_.Resize(width, height);
  height_ = height;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(width);
  size.ws_row = static_cast<unsigned short>(height);
  ioctl(master_, TIOCSWINSZ, &size);
}

VtTerminal::~VtTerminal() {
  // Once the child is reaped its pid may belong to another process, so it must not be signalled.
  // Otherwise the wait after the kill leaves no zombie.
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

bool VtTerminal::PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return done();
    // A poll on a hung-up terminal returns at once, so the loop sleeps instead of spinning.
    if (hungUp_) {  // the program closed the terminal; it is on its way out
      Reap();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    pollfd fd{master_, POLLIN, 0};
    // With 5000 ms left the poll still waits at most 50, so a condition that needs no output, such
    // as the program's exit, is soon tested again.
    if (poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 50))) <= 0) continue;
    char buf[8192];
    const ssize_t n = read(master_, buf, sizeof buf);
    // On Linux the read fails once the program's side is closed; this counts as a hang-up just
    // like an end of file.
    if (n <= 0) {
      hungUp_ = true;
      continue;
    }
    output_.append(buf, static_cast<std::size_t>(n));
    vt_.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
    const std::string replies = vt_.TakeReplies();
    if (answering)
      Send(replies);
    else
      held += replies;
  }
}

bool VtTerminal::WaitForText(const std::string& text, int timeoutMs) {
  return PumpUntil([&] { return Shows(text); }, timeoutMs);
}

// A write may take only part of the bytes, so the rest is sent in turn; on an error what remains
// is dropped.
void VtTerminal::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void VtTerminal::Click(int x, int y) {
  // SGR reports count from 1: cell 0, 4 is sent as 1;5, with M for the press and m for the
  // release.
  const std::string at = std::to_string(x + 1) + ";" + std::to_string(y + 1);
  Send("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
}

void VtTerminal::Paste(std::string_view text) {
  Send("\x1b[200~");
  Send(text);
  Send("\x1b[201~");
}

bool VtTerminal::Shows(const std::string& text) const {
  // Each row is searched alone, so text that wraps onto the next row is not found.
  for (int y = 0; y < height_; ++y)
    if (vt_.RowText(y).find(text) != std::string::npos) return true;
  return false;
}

std::string VtTerminal::ScreenText() const {
  std::string s;
  for (int y = 0; y < height_; ++y) s += vt_.RowText(y) + "\n";
  return s;
}

std::optional<int> VtTerminal::WaitForExit(int timeoutMs) {
  if (!PumpUntil([&] { return Reap(); }, timeoutMs)) return std::nullopt;
  // A program ended by a signal gives no status, the same result as running out of time.
  return WIFEXITED(status_) ? std::optional<int>(WEXITSTATUS(status_)) : std::nullopt;
}

bool VtTerminal::Reap() {
  // WNOHANG makes this a mere look. After a success it must not wait again, as the pid is gone;
  // status_ means something only once this returns true.
  if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
  return exited_;
}
