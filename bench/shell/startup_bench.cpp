// Start-up of the program: from exec to the first full desktop frame on a pseudo-terminal of
// 80 x 25, without the half-second pause after the banner (DRAVLEX_SKIP_BANNER_PAUSE=1,
// which only this benchmark sets). The frame counts as shown when the status line's last
// key text has arrived; the program is then ended with Alt+X and waited for.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

const std::string kProgram = std::string(DRAVLEX_BINARY_DIR) + "/dravlex";
constexpr const char* kLastStatusText = "F5 Zoom";
constexpr int kTimeoutMs = 5000;

// Reads from fd until `marker` has arrived; false on end of output or time-out.
bool ReadUntil(int fd, const std::string& marker) {
  std::string seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[8192];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(marker) != std::string::npos) return true;
    // Keep only what could hold the start of the marker.
    if (seen.size() > 4096) seen.erase(0, seen.size() - marker.size());
  }
  return false;
}

void EndChild(pid_t pid, int fd) {
  const char altX[] = "\x1bx";
  if (write(fd, altX, sizeof altX - 1) < 0) kill(pid, SIGTERM);
  // Drain the output so the child is never blocked writing its farewell.
  char buffer[4096];
  while (true) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0 || read(fd, buffer, sizeof buffer) <= 0) break;
  }
  int status = 0;
  waitpid(pid, &status, 0);
}

void BM_StartToFirstDesktopFrame(benchmark::State& state) {
  for (auto _ : state) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int fd = -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = forkpty(&fd, nullptr, nullptr, &size);
    if (pid == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("DRAVLEX_SKIP_BANNER_PAUSE", "1", 1);
      execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) {
      state.SkipWithError("forkpty failed");
      return;
    }
    const bool shown = ReadUntil(fd, kLastStatusText);
    const auto end = std::chrono::steady_clock::now();
    EndChild(pid, fd);
    close(fd);
    if (!shown) {
      state.SkipWithError("the desktop never showed");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

BENCHMARK(BM_StartToFirstDesktopFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
