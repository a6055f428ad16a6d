/*
 * Drives a private tmux server by running the tmux program once for each request. Run puts the
 * server's socket name in front of the arguments, and RunProgram forks, executes and collects the
 * output. Input goes in through send-keys, and the screen comes back through capture-pane and is
 * parsed into a PaneScreen. Many methods ignore the exit status, so a failed request shows up only
 * in what is queried or captured later.
 */
#include "tests/support/tmux_server.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tmuxtest {
namespace {

// Tells apart the servers of one process, while the process id in the socket name tells apart test
// programs running at the same time.
std::atomic<int> serverCounter{0};

std::string HexBytes(const std::string& bytes) {
  std::string hex;
  char b[4];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02x", c);
    hex += b;
  }
  return hex;
}

std::string ReadAll(int fd) {
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

// Runs argv[0] with its arguments; its standard output is returned, its exit status kept.
int RunProgram(std::vector<std::string> argv, std::string& output) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return -1;
  }
  // The program is executed directly, without a shell, so arguments need no quoting. If execvp
  // fails, _exit leaves without running the parent's exit handlers or flushing its copied buffers,
  // and the caller sees status 127.
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    execvp(pointers[0], pointers.data());
    _exit(127);
  }
  // The parent's write end must be closed first, or ReadAll would never see the end of the output.
  // Reading comes before waitpid, since a child with more output than the pipe holds would
  // otherwise block forever.
  close(fds[1]);
  output = ReadAll(fds[0]);
  close(fds[0]);
  int status = 0;
  // A child ended by a signal has no exit status and counts as -1, like a failed start.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

bool TmuxInstalled() {
  std::string ignored;
  return RunProgram({"tmux", "-V"}, ignored) == 0;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs, int stepMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    // Asks once more after the deadline, so a condition that came true during the last sleep still
    // counts.
    if (std::chrono::steady_clock::now() > deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
  }
  return true;
}

TmuxServer::TmuxServer(const std::string& socketPrefix)
    : socket_(socketPrefix + std::to_string(getpid()) + "-" + std::to_string(serverCounter++)) {}

void TmuxServer::Kill() {
  if (killed_) return;
  // Set before the command runs, so later calls do nothing even if this one failed.
  killed_ = true;
  Run({"kill-server"});
}

void TmuxServer::StartSession(int width, int height, const std::vector<std::string>& command) {
  // A test run from inside tmux must still start a server of its own.
  unsetenv("TMUX");
  // The empty configuration keeps the user's own tmux settings out of the tests, and -d needs no
  // terminal to attach to. The command comes last, after the options.
  std::vector<std::string> args = {
      "-f", "/dev/null",           "new-session", "-d",
      "-x", std::to_string(width), "-y",          std::to_string(height)};
  args.insert(args.end(), command.begin(), command.end());
  Run(args);
}

TmuxServer::Outcome TmuxServer::Run(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"tmux", "-L", socket_};
  argv.insert(argv.end(), args.begin(), args.end());
  Outcome outcome;
  outcome.status = RunProgram(std::move(argv), outcome.output);
  return outcome;
}

void TmuxServer::SendKey(const std::string& tmuxKeyName) { Run({"send-keys", tmuxKeyName}); }

// With -l the text is typed literally, so a text such as "Enter" is not taken as a key name.
void TmuxServer::SendText(const std::string& text) { Run({"send-keys", "-l", text}); }

// Each byte becomes an argument of two hex digits: ESC and "[" are sent as 1b and 5b. This carries
// control bytes, a zero byte included, which an argument string could not hold.
void TmuxServer::SendBytes(const std::string& bytes) {
  std::vector<std::string> args = {"send-keys", "-H"};
  const std::string hex = HexBytes(bytes);
  for (std::size_t at = 0; at < hex.size(); at += 2) args.push_back(hex.substr(at, 2));
  Run(args);
}

namespace {

// Button 0 is the left one, 32 marks a movement with it held; 'm' ends a release.
std::string MouseReport(int button, int x, int y, char final) {
  // Callers count cells from 0 and the report counts from 1: a press at 0, 0 is sent as ESC
  // [<0;1;1M.
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x + 1) + ";" +
         std::to_string(y + 1) + final;
}

}  // namespace

void TmuxServer::Press(int x, int y) { SendBytes(MouseReport(0, x, y, 'M')); }
void TmuxServer::DragTo(int x, int y) { SendBytes(MouseReport(32, x, y, 'M')); }
void TmuxServer::Release(int x, int y) { SendBytes(MouseReport(0, x, y, 'm')); }

void TmuxServer::Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

std::string TmuxServer::Query(const std::string& format) {
  std::string out = Output({"display-message", "-p", format});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string TmuxServer::CaptureText() { return Output({"capture-pane", "-p"}); }

std::string TmuxServer::CaptureWithAttributes() { return Output({"capture-pane", "-p", "-e"}); }

PaneScreen TmuxServer::Capture() {
  // The size and the cells in one call: a capture polled for is one tmux run, not two, and
  // a resize cannot come between them.
  const std::string out = Output(
      {"display-message", "-p", "#{pane_width} #{pane_height}", ";", "capture-pane", "-p", "-e"});
  // Without a newline both limits stop at the end of the output, so the cell text is empty and
  // substr does not throw. A size that cannot be read leaves 80 x 25.
  const std::size_t sizeEnd = std::min(out.find('\n'), out.size());
  int width = 80, height = 25;
  std::sscanf(out.substr(0, sizeEnd).c_str(), "%d %d", &width, &height);
  return PaneScreen(ParseCapture(out.substr(std::min(sizeEnd + 1, out.size())), width, height),
                    width);
}

void TmuxServer::Resize(int width, int height) {
  Run({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
}

bool TmuxServer::HasSession() { return Run({"has-session"}).status == 0; }

}  // namespace tmuxtest
