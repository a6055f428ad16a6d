/*
 * Writes to standard output and reports on the terminal there. Each function that writes or asks
 * looks at the capture sink first, so while one is set no system call is made.
 */
#include "runtime/terminal_io.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace runtime {
namespace {

// Borrowed, not owned: the string must outlive the capture.
std::string* captureSink = nullptr;
TerminalSize capturedSize;

}  // namespace

void WriteToTerminal(std::string_view bytes) {
  if (captureSink) {
    captureSink->append(bytes);
    return;
  }
  // A failure has nowhere to go: the console has no error channel.
  WriteFullyWaiting(STDOUT_FILENO, bytes);
}

TerminalSize QueryTerminalSize() {
  if (captureSink) return capturedSize;
  winsize ws{};
  // A terminal reporting zero columns or rows gets the 80 x 25 defaults.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return {};
  return TerminalSize{ws.ws_col, ws.ws_row};
}

bool LineFeedKeepsColumn() {
  if (captureSink) return false;
  termios t{};
  if (tcgetattr(STDOUT_FILENO, &t) != 0) return false;
  return (t.c_oflag & OPOST) == 0 || (t.c_oflag & ONLCR) == 0;
}

void CaptureTerminalForTesting(std::string* sink, TerminalSize size) {
  captureSink = sink;
  capturedSize = size;
}

}  // namespace runtime
