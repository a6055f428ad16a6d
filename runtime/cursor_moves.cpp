#include "runtime/cursor_moves.h"

#include <initializer_list>
#include <string_view>

#include "runtime/control_sequences.h"

namespace {

// The candidate made of `parts` replaces `best` where it is strictly shorter; only the
// winner is ever put together.
void KeepShorter(std::string& best, std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  if (size >= best.size()) return;
  best.clear();
  for (std::string_view part : parts) best += part;
}

// The moves relative to (fromX, fromY), each after `prefix`. Line feeds move down without
// scrolling: the target row is on the screen.
void OfferRelativeMoves(std::string& best, std::string_view prefix, int fromX, int fromY,
                        int x, int y, TLineFeed feed) {
  const int dx = x - fromX;
  const int dy = y - fromY;
  const std::string column = dx > 0 ? ansi::Csi(dx, 'C') : dx < 0 ? ansi::Csi(-dx, 'D') : "";
  const std::string right = x != 0 ? ansi::Csi(x, 'C') : "";
  if (dy == 0) {
    KeepShorter(best, {prefix, column});
    // One column back is a backspace.
    if (dx == -1) KeepShorter(best, {prefix, "\b"});
    KeepShorter(best, {prefix, "\r", right});
  } else if (dy > 0) {
    KeepShorter(best, {prefix, ansi::Csi(dy, 'B'), column});
    if (feed == TLineFeed::keepsColumn) {
      const std::string feeds(static_cast<std::size_t>(dy), '\n');
      KeepShorter(best, {prefix, feeds, column});
      KeepShorter(best, {prefix, "\r", feeds, right});
    }
  } else {
    KeepShorter(best, {prefix, ansi::Csi(-dy, 'A'), column});
  }
}

}  // namespace

std::string CheapestMove(const TCursorPlace& from, int x, int y, TLineFeed feed) {
  if (from.known && from.x == x && from.y == y) return {};
  std::string best = ansi::CursorPosition(x, y);
  if (from.known)
    OfferRelativeMoves(best, "", from.x, from.y, x, y, feed);
  else if (from.marginRow >= 0) {
    OfferRelativeMoves(best, "\r", 0, from.marginRow, x, y, feed);
    if (x == from.marginColumn && y != from.marginRow) {
      const int dy = y - from.marginRow;
      KeepShorter(best, {ansi::Csi(dy > 0 ? dy : -dy, dy > 0 ? 'B' : 'A')});
    }
  }
  return best;
}
