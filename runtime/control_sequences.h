#pragma once
// The control sequences both programs send, in their shortest forms. Each has its length
// beside it, so that a caller weighing ways of writing builds only the one it keeps.
#include <cstddef>
#include <string>

namespace ansi {

// ESC [ n final, the parameter left out where it is the default of 1.
std::string Csi(int n, char final);
void AppendCsi(std::string& out, int n, char final);
std::size_t CsiLength(int n);

// The column left out where it is the first, both where it is the home cell.
std::string CursorPosition(int x, int y);
void AppendCursorPosition(std::string& out, int x, int y);
std::size_t CursorPositionLength(int x, int y);

}  // namespace ansi
