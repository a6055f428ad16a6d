#pragma once
// The one way out to the terminal, and its size. Tests capture the output and set the size.
#include <string>
#include <string_view>

namespace runtime {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
};

// Writes all of `bytes` to standard output in one write where the system allows it.
void WriteToTerminal(std::string_view bytes);

// Writes every byte to `fd`, waiting (not spinning) while a descriptor that another program
// left non-blocking takes no more for now. False once a write fails: the terminal is gone.
// Async-signal-safe (write and poll only). A terminal that has stopped reading keeps it
// waiting; giveUp, asked whenever a signal or some progress ends a wait, lets the caller stop
// it (false returned then too).
bool WriteFullyWaiting(int fd, std::string_view bytes, bool (*giveUp)() = nullptr);

// The size of the terminal on standard output; 80 x 25 when it is not a terminal.
TerminalSize QueryTerminalSize();

// Whether a line feed written to standard output now moves straight down and keeps the
// column: the driver's output processing is off, or adds no carriage return. False when it
// is not a terminal, or while output is captured.
bool LineFeedKeepsColumn();

// While `sink` is set, output is appended to it instead of written, and the size is
// `size`; nullptr returns to the real terminal.
void CaptureTerminalForTesting(std::string* sink, TerminalSize size = {});

}  // namespace runtime
