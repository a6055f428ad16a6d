#pragma once
// Rows that moved up or down together (a window scrolled by lines) cost a few bytes with the
// terminal's delete- and insert-line functions and a repair of what moved along but should
// not (a frame's or a scroll bar's cells, a window beside), instead of a rewrite of every
// moved row.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/drivers/output_writer_row.h"
#include "platform/drivers/screen_buffer.h"

// The rows [top, bottom] move by `count`: up when positive (the last `count` of them come
// in blank), down when negative (the first ones do). The rest of the screen stays.
struct TLineScroll {
  int top = 0;
  int bottom = 0;
  int count = 0;
};

// The scroll that leaves most rows right, found by comparing hashes of the rows over the
// columns that changed; none when no scroll can pay for itself. `differs` flags the rows
// whose cells differ, which the caller has compared already.
std::optional<TLineScroll> FindLineScroll(const TScreenBuffer& shown, const TScreenBuffer& next,
                                          const std::vector<std::uint8_t>& differs);

// What the terminal shows after the scroll, its lines deleted and inserted in `state`: the
// rows moved, the ones it blanked known blanks where we are sure of their background (the
// wanted cells of `next` that are such blanks need no writing), stale where we are not.
void ApplyLineScroll(const TWriterContext& ctx, const TLineScroll& scroll,
                     const TTerminalState& state, const TScreenBuffer& next, TScreenBuffer& shown,
                     std::vector<bool>& staleRows);

// Deleting lines at one end of the rows and inserting as many at the other moves them and
// keeps the rows below in place, with no scroll region to set and restore.
TEmitted EmitLineScroll(const TWriterContext& ctx, const TScreenBuffer& next,
                        const TLineScroll& scroll, const TTerminalState& state);
