#include <unistd.h>

#include <cstdio>

#include "intro/intro_constants.h"
#include "intro/intro_sequence.h"
#include "runtime/console_session.h"

int main() {
  // The frames are a picture for a screen; in a pipe or a file they are only noise.
  if (!isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s\n", intro::kNotATerminal);
    return intro::kNotATerminalExitCode;
  }
  runtime::ConsoleSession console;
  return intro::RunIntro();
}
