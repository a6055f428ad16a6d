#include "runtime/cursor_moves.h"

#include "runtime/control_sequences.h"

namespace {

using Vertical = TCursorMove::Vertical;
using Horizontal = TCursorMove::Horizontal;

// Up or down by dy, keeping the column: the sequence, or line feeds where they keep it
// (the target row is on the screen, so they never scroll).
std::size_t BestVertical(int dy, TLineFeed feed, Vertical& way) {
  way = dy > 0 ? Vertical::down : dy < 0 ? Vertical::up : Vertical::none;
  if (dy == 0) return 0;
  std::size_t bytes = ansi::CsiLength(dy > 0 ? dy : -dy);
  if (dy > 0 && feed == TLineFeed::keepsColumn && static_cast<std::size_t>(dy) < bytes) {
    way = Vertical::feeds;
    bytes = static_cast<std::size_t>(dy);
  }
  return bytes;
}

// Sideways by dx on the row: the sequence, or backspaces (one byte a column back, which
// every terminal takes the same way away from the first column).
std::size_t BestHorizontal(int dx, Horizontal& way) {
  way = dx > 0 ? Horizontal::right : dx < 0 ? Horizontal::left : Horizontal::none;
  if (dx == 0) return 0;
  std::size_t bytes = ansi::CsiLength(dx > 0 ? dx : -dx);
  if (dx < 0 && static_cast<std::size_t>(-dx) < bytes) {
    way = Horizontal::backspaces;
    bytes = static_cast<std::size_t>(-dx);
  }
  return bytes;
}

// The relative move from (fromX, fromY), after a carriage return where `returned` (the
// column is then 0), kept where it is strictly shorter than `best`.
void OfferRelative(TCursorMove& best, bool returned, int fromX, int fromY, int x, int y,
                   TLineFeed feed) {
  TCursorMove move;
  move.absolute = false;
  move.returnFirst = returned;
  move.rows = y - fromY;
  move.columns = x - fromX;
  const std::size_t upDown = (returned ? 1 : 0) + BestVertical(move.rows, feed, move.vertical);
  std::size_t sideways = BestHorizontal(move.columns, move.horizontal);
  // A carriage return and the way right from the first column may beat any way from here.
  if (!returned && move.columns != 0) {
    const std::size_t fromStart = 1 + (x != 0 ? ansi::CsiLength(x) : 0);
    if (fromStart < sideways) {
      sideways = fromStart;
      move.returnFirst = true;
      move.columns = x;
      move.horizontal = x != 0 ? Horizontal::right : Horizontal::none;
    }
  }
  move.length = upDown + sideways;
  if (move.length < best.length) best = move;
}

}  // namespace

TCursorMove PlanMove(const TCursorPlace& from, int x, int y, TLineFeed feed) {
  if (from.known && from.x == x && from.y == y) {
    TCursorMove none;
    none.absolute = false;
    return none;
  }
  TCursorMove best;
  best.x = x;
  best.y = y;
  best.length = ansi::CursorPositionLength(x, y);
  if (from.known) {
    OfferRelative(best, false, from.x, from.y, x, y, feed);
  } else if (from.marginRow >= 0) {
    OfferRelative(best, true, 0, from.marginRow, x, y, feed);
    if (x == from.marginColumn && y != from.marginRow) {
      TCursorMove straight;
      straight.absolute = false;
      straight.rows = y - from.marginRow;
      straight.vertical = straight.rows > 0 ? Vertical::down : Vertical::up;
      straight.length = ansi::CsiLength(straight.rows > 0 ? straight.rows : -straight.rows);
      if (straight.length < best.length) best = straight;
    }
  }
  return best;
}

void AppendMove(std::string& out, const TCursorMove& move) {
  if (move.absolute) {
    ansi::AppendCursorPosition(out, move.x, move.y);
    return;
  }
  if (move.returnFirst) out += '\r';
  switch (move.vertical) {
    case Vertical::none: break;
    case Vertical::up: ansi::AppendCsi(out, -move.rows, 'A'); break;
    case Vertical::down: ansi::AppendCsi(out, move.rows, 'B'); break;
    case Vertical::feeds: out.append(static_cast<std::size_t>(move.rows), '\n'); break;
  }
  switch (move.horizontal) {
    case Horizontal::none: break;
    case Horizontal::right: ansi::AppendCsi(out, move.columns, 'C'); break;
    case Horizontal::left: ansi::AppendCsi(out, -move.columns, 'D'); break;
    case Horizontal::backspaces: out.append(static_cast<std::size_t>(-move.columns), '\b'); break;
  }
}

std::string CheapestMove(const TCursorPlace& from, int x, int y, TLineFeed feed) {
  std::string out;
  AppendMove(out, PlanMove(from, x, y, feed));
  return out;
}
