#include "runtime/terminal_io.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {
namespace {

std::string* captureSink = nullptr;
TerminalSize capturedSize;

}  // namespace

void WriteToTerminal(std::string_view bytes) {
  if (captureSink) {
    captureSink->append(bytes);
    return;
  }
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // nowhere to report it: the console has no error channel
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

TerminalSize QueryTerminalSize() {
  if (captureSink) return capturedSize;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return {};
  return TerminalSize{ws.ws_col, ws.ws_row};
}

void CaptureTerminalForTesting(std::string* sink, TerminalSize size) {
  captureSink = sink;
  capturedSize = size;
}

}  // namespace runtime
