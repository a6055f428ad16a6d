#pragma once
// The one way out to the terminal, and its size. Tests capture the output and set the size.
#include <string>
#include <string_view>

#include "runtime/write_fully.h"

namespace runtime {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
};

// Writes all of `bytes` to standard output in one write where the system allows it.
void WriteToTerminal(std::string_view bytes);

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
