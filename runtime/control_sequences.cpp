/*
 * Builds cursor sequences and, by separate arithmetic, counts their bytes. Each length function
 * must leave out the same parameters as its append function, or a caller would weigh moves by
 * wrong lengths.
 */
#include "runtime/control_sequences.h"

namespace ansi {
namespace {

std::size_t Digits(int n) {
  std::size_t d = 1;
  for (; n >= 10; n /= 10) ++d;
  return d;
}

// Digits come out lowest first, so they are stored and then written backwards.
void AppendNumber(std::string& out, int n) {
  char digits[12];
  std::size_t len = 0;
  do {
    digits[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (len > 0) out += digits[--len];
}

}  // namespace

std::size_t CsiLength(int n) { return n == 1 ? 3 : 3 + Digits(n); }

void AppendCsi(std::string& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) AppendNumber(out, n);
  out += final;
}

std::string Csi(int n, char final) {
  std::string s;
  AppendCsi(s, n, final);
  return s;
}

// Coordinates count from 0, the sequence from 1: x 9, y 4 gives ESC [ 5 ; 10 H, 7 bytes.
std::size_t CursorPositionLength(int x, int y) {
  if (x == 0 && y == 0) return 3;
  if (x == 0) return 3 + Digits(y + 1);
  return 4 + Digits(y + 1) + Digits(x + 1);
}

void AppendCursorPosition(std::string& out, int x, int y) {
  out += "\x1b[";
  if (x != 0 || y != 0) AppendNumber(out, y + 1);
  if (x != 0) {
    out += ';';
    AppendNumber(out, x + 1);
  }
  out += 'H';
}

std::string CursorPosition(int x, int y) {
  std::string s;
  AppendCursorPosition(s, x, y);
  return s;
}

}  // namespace ansi
