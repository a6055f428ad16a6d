#include "platform/drivers/output_writer_scroll.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "runtime/control_sequences.h"

namespace {

// Fewer changed rows than this cost less to write than any scroll saves.
constexpr int kMinRowsSaved = 2;

// The cells' bytes eight at a time: the hash is taken of two rows for every row on every
// update that may scroll.
std::uint64_t HashSpan(const TScreenCell* row, int x0, int x1) {
  static_assert(std::has_unique_object_representations_v<TScreenCell>, "cells hash as their bytes");
  const auto* bytes = reinterpret_cast<const unsigned char*>(row + x0);
  std::size_t n = sizeof(TScreenCell) * static_cast<std::size_t>(x1 - x0);
  std::uint64_t h = 1469598103934665603ull;
  for (; n >= 8; n -= 8, bytes += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    h = (h ^ word) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; n > 0; --n, ++bytes) h = (h ^ *bytes) * 1099511628211ull;
  return h;
}

struct TCandidate {
  int gain = 0;
  int first = 0;  // the destination rows [first, last] take the rows `count` below them
  int last = -1;
  int count = 0;
};

// A row the terminal blanked in background `bg`: the wanted blanks of that background are
// shown already, the other cells show a blank of it; stale when no attribute has it.
void MarkBlankRow(const TWriterContext& ctx, int bg, const TScreenCell* next, TScreenCell* shown,
                  std::vector<bool>::reference stale) {
  auto blankOfBg = [&](const TScreenCell& cell) {
    return ShowsAsBlank(ctx, cell) && ctx.renditions[cell.attr].bg == bg;
  };
  std::optional<TScreenCell> filler;
  for (int x = 0; x < ctx.width; ++x) {
    if (blankOfBg(next[x])) {
      shown[x] = next[x];
      continue;
    }
    for (int a = 0; a < 256 && !filler; ++a)
      if (TScreenCell c{' ', static_cast<std::uint8_t>(a)}; blankOfBg(c)) filler = c;
    if (!filler) {
      stale = true;
      return;
    }
    shown[x] = *filler;
  }
  stale = false;
}

}  // namespace

// For each distance the best band of rows is the one with the greatest sum of +1 for a
// changed row it puts right and -1 for an unchanged row it breaks (a running maximum); the
// rows it blanks are charged too when they were right before.
std::optional<TLineScroll> FindLineScroll(const TScreenBuffer& shown, const TScreenBuffer& next,
                                          const std::vector<std::uint8_t>& differs) {
  int h = next.Height(), w = next.Width();
  if (h < 3 || w < 1) return std::nullopt;
  // A typed key changes two rows: nothing to search.
  if (std::count(differs.begin(), differs.end(), 1) <= kMinRowsSaved) return std::nullopt;
  int x0 = w, x1 = 0;
  for (int y = 0; y < h; ++y) {
    if (!differs[static_cast<std::size_t>(y)]) continue;
    const TScreenCell *s = shown.Row(y), *n = next.Row(y);
    int lo = 0, hi = w;
    while (s[lo] == n[lo]) ++lo;
    while (s[hi - 1] == n[hi - 1]) --hi;
    x0 = std::min(x0, lo);
    x1 = std::max(x1, hi);
  }
  using THashes = std::vector<std::uint64_t>;
  auto hashes = [&](const TScreenBuffer& screen, int from, int to) {
    THashes out(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
      out[static_cast<std::size_t>(y)] = HashSpan(screen.Row(y), from, to);
    return out;
  };
  const THashes was = hashes(shown, x0, x1), now = hashes(next, x0, x1);
  // The band that gains most, where `moved(y, from)` tells that row `from` brought to row
  // y puts it right (or nearly).
  auto search = [&](auto&& moved) {
    // Only the distances that move a changed row onto its new place can gain.
    std::vector<bool> movesOne(static_cast<std::size_t>(2 * h), false);
    for (int y = 0; y < h; ++y) {
      if (!differs[static_cast<std::size_t>(y)]) continue;
      for (int from = 0; from < h; ++from)
        if (from != y && moved(y, from)) movesOne[static_cast<std::size_t>(from - y + h)] = true;
    }
    TCandidate best;
    for (int k = -(h - 2); k <= h - 2; ++k) {
      if (k == 0 || !movesOne[static_cast<std::size_t>(k + h)]) continue;
      int lo = std::max(0, -k), hi = std::min(h, h - k);
      int sum = 0, start = lo;
      TCandidate found;
      for (int y = lo; y < hi; ++y) {
        bool right = !differs[static_cast<std::size_t>(y)];
        sum += moved(y, y + k) ? !right : -static_cast<int>(right);
        if (sum <= 0) {
          sum = 0;
          start = y + 1;
        } else if (sum > found.gain) {
          found = {sum, start, y, k};
        }
      }
      if (found.gain <= best.gain) continue;
      int blankFrom = k > 0 ? found.last + 1 : found.first + k;
      for (int y = blankFrom; y < blankFrom + std::abs(k); ++y)
        found.gain -= !differs[static_cast<std::size_t>(y)];
      if (found.gain > best.gain) best = found;
    }
    return best;
  };
  auto at = [](const THashes& v, int y) { return v[static_cast<std::size_t>(y)]; };
  TCandidate best = search([&](int y, int from) { return at(now, y) == at(was, from); });
  // Rows that moved down or up and a column sideways (a window moved diagonally, Cascade)
  // match no row as they are, but line up with one a column over: after the line scroll a
  // row shift puts each right. Rows whose last column changed as they moved (a window's
  // right edge, after the screen lost rows and columns) line up but for that cell.
  if (best.gain < kMinRowsSaved && x1 - x0 > 2) {
    const THashes wasLeft = hashes(shown, x0, x1 - 1), wasRight = hashes(shown, x0 + 1, x1);
    const THashes nowLeft = hashes(next, x0, x1 - 1), nowRight = hashes(next, x0 + 1, x1);
    best = search([&](int y, int from) {
      return at(now, y) == at(was, from) || at(nowRight, y) == at(wasLeft, from) ||
             at(nowLeft, y) == at(wasRight, from) || at(nowLeft, y) == at(wasLeft, from);
    });
  }
  if (best.gain < kMinRowsSaved) return std::nullopt;
  if (best.count > 0) return TLineScroll{best.first, best.last + best.count, best.count};
  return TLineScroll{best.first + best.count, best.last, best.count};
}

void ApplyLineScroll(const TWriterContext& ctx, const TLineScroll& scroll,
                     const TTerminalState& state, const TScreenBuffer& next, TScreenBuffer& shown,
                     std::vector<bool>& staleRows) {
  int w = shown.Width(), k = scroll.count;
  auto copyRow = [&](int to, int from) {
    std::copy(shown.Row(from), shown.Row(from) + w, shown.Row(to));
    staleRows[static_cast<std::size_t>(to)] = staleRows[static_cast<std::size_t>(from)];
  };
  std::optional<int> bg = BroughtInBackground(ctx.caps, state);
  auto blank = [&](int y) {
    if (bg)
      MarkBlankRow(ctx, *bg, next.Row(y), shown.Row(y), staleRows[static_cast<std::size_t>(y)]);
    else
      staleRows[static_cast<std::size_t>(y)] = true;
  };
  if (k > 0) {
    for (int y = scroll.top; y <= scroll.bottom - k; ++y) copyRow(y, y + k);
    for (int y = scroll.bottom - k + 1; y <= scroll.bottom; ++y) blank(y);
  } else {
    for (int y = scroll.bottom; y >= scroll.top - k; --y) copyRow(y, y + k);
    for (int y = scroll.top; y < scroll.top - k; ++y) blank(y);
  }
}

// Both functions act from the cursor's row down; from the first column the cursor stays
// where it is whether a terminal returns it to the margin or not.
TEmitted EmitLineScroll(const TWriterContext& ctx, const TScreenBuffer& next,
                        const TLineScroll& scroll, const TTerminalState& state) {
  TRowWriter writer(ctx, next.Row(scroll.top), false, next.Row(scroll.top), scroll.top, state);
  int n = std::abs(scroll.count);
  bool rowsBelow = scroll.bottom < ctx.height - 1;
  auto lines = [&](int y, char final) {
    writer.MoveTo(0, y);
    writer.Append(ansi::Csi(n, final));
  };
  if (scroll.count > 0) {
    lines(scroll.top, 'M');
    if (rowsBelow) lines(scroll.bottom - n + 1, 'L');
  } else {
    if (rowsBelow) lines(scroll.bottom - n + 1, 'M');
    lines(scroll.top, 'L');
  }
  return writer.Take();
}
