#pragma once
// The control sequences both programs send, in their shortest forms.
#include <string>

namespace ansi {

// ESC [ n final, the parameter left out where it is the default of 1.
std::string Csi(int n, char final);

// The column left out where it is the first, both where it is the home cell.
std::string CursorPosition(int x, int y);

}  // namespace ansi
