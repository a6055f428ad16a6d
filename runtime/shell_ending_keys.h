#pragma once
// The keys a console program leaves waiting for whatever reads the terminal next, minus the
// one that would end the user's shell: the end-of-file character (Ctrl+D), which a shell
// reading an empty line takes as the end of its input. The keys that signal (Ctrl+C, Ctrl+\,
// Ctrl+Z) never wait in the input: the terminal turns them into signals while the program
// runs.
#include <optional>

namespace runtime {

// The terminal's end-of-file character in the modes the shell uses (read before a program
// changes them: outside line mode its slot means something else).
std::optional<unsigned char> ShellEndOfFileChar(int fd);

// Takes the end-of-file characters out of the input waiting on fd and puts the other bytes
// back in their order. Where the system does not let a program put input back, nothing is
// touched: every key stays, as before.
void TakeShellEndingKeys(int fd, unsigned char endOfFile);

}  // namespace runtime
