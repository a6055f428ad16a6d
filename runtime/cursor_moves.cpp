#include "runtime/cursor_moves.h"

#include "runtime/control_sequences.h"

namespace {

void KeepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

// The moves relative to (fromX, fromY), each after `prefix`. Line feeds move down without
// scrolling: the target row is on the screen.
void OfferRelativeMoves(std::string& best, const std::string& prefix, int fromX, int fromY,
                        int x, int y, TLineFeed feed) {
  const int dx = x - fromX;
  const int dy = y - fromY;
  const std::string column = dx > 0 ? ansi::Csi(dx, 'C') : dx < 0 ? ansi::Csi(-dx, 'D') : "";
  const std::string right = x != 0 ? ansi::Csi(x, 'C') : "";
  if (dy == 0) {
    KeepShorter(best, prefix + column);
    // One column back is a backspace.
    if (dx == -1) KeepShorter(best, prefix + "\b");
    KeepShorter(best, prefix + "\r" + right);
  } else if (dy > 0) {
    KeepShorter(best, prefix + ansi::Csi(dy, 'B') + column);
    if (feed == TLineFeed::keepsColumn) {
      const std::string feeds(static_cast<std::size_t>(dy), '\n');
      KeepShorter(best, prefix + feeds + column);
      KeepShorter(best, prefix + "\r" + feeds + right);
    }
  } else {
    KeepShorter(best, prefix + ansi::Csi(-dy, 'A') + column);
  }
}

}  // namespace

std::string CheapestMove(const TCursorPlace& from, int x, int y, TLineFeed feed) {
  std::string best = ansi::CursorPosition(x, y);
  if (from.known) {
    if (from.x == x && from.y == y) return {};
    OfferRelativeMoves(best, "", from.x, from.y, x, y, feed);
  } else if (from.marginRow >= 0) {
    OfferRelativeMoves(best, "\r", 0, from.marginRow, x, y, feed);
  }
  return best;
}
