#pragma once
// The control sequences both programs send, in their shortest forms.
#include <string>

namespace ansi {

// ESC [ n final, the parameter left out where it is the default of 1.
inline std::string Csi(int n, char final) {
  return n == 1 ? std::string("\x1b[") + final : "\x1b[" + std::to_string(n) + final;
}

// The column left out where it is the first, both where it is the home cell.
inline std::string CursorPosition(int x, int y) {
  if (x == 0 && y == 0) return "\x1b[H";
  if (x == 0) return "\x1b[" + std::to_string(y + 1) + "H";
  return "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
}

}  // namespace ansi
