/*
 * Formats terminal control sequences as strings, leaving out parameters that default to 1.
 */
#include "runtime/control_sequences.h"

#include <cstdio>

namespace ansi {

std::string Csi(int n, char final) {
  if (n == 1) return {'\x1b', '[', final};
  char buf[24];
  const int len = std::snprintf(buf, sizeof buf, "\x1b[%d%c", n, final);
  return {buf, static_cast<std::size_t>(len)};
}

// Takes positions from 0 and sends them from 1: (0, 4) gives ESC [5H and (4, 0) gives ESC [1;5H.
std::string CursorPosition(int x, int y) {
  char buf[32];
  int len;
  if (x == 0 && y == 0)
    len = std::snprintf(buf, sizeof buf, "\x1b[H");
  else if (x == 0)
    len = std::snprintf(buf, sizeof buf, "\x1b[%dH", y + 1);
  else
    len = std::snprintf(buf, sizeof buf, "\x1b[%d;%dH", y + 1, x + 1);
  return {buf, static_cast<std::size_t>(len)};
}

}  // namespace ansi
