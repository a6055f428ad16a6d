#pragma once
// From the screen the terminal shows and the screen the views drew to the bytes that make
// one into the other: only changed cells, the cheapest cursor moves, SGR only where the
// attribute changes, every byte as its glyph; rows that moved sideways shifted, runs of
// blanks erased and runs of one glyph repeated where the terminal can. Pure: the caller
// writes the bytes.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/drivers/glyph_table.h"
#include "platform/drivers/output_writer_row.h"
#include "platform/drivers/output_writer_screen.h"
#include "platform/drivers/output_writer_scroll.h"
#include "platform/drivers/screen_buffer.h"
#include "platform/drivers/terminal_caps.h"
#include "runtime/rendition.h"

class TOutputWriter {
 public:
  explicit TOutputWriter(const TTerminalCaps& caps);

  // The bytes that show `next` and the cursor. The first update, and the first after
  // Invalidate, clears the terminal and paints every cell; so does the first after a size
  // change, but where the terminal keeps its cells through it, which sends the rest.
  std::string Update(const TScreenBuffer& next, TPoint cursor, bool cursorVisible,
                     bool cursorBlock);
  // Forget what the terminal shows (it was handed to the shell, or resized).
  void Invalidate();
  // Every byte sent so far has reached the terminal at the size it was meant for: a resize
  // from now on keeps the cells of the rows written so far too.
  void Settled();
  // Whether runs of a glyph beyond ASCII may be repeated: the terminal's answer to a
  // question only it can answer, which may come at any time.
  void RepeatAnyGlyph(bool allowed) { caps_.repeatAnyGlyph = allowed; }
  bool RepeatsAnyGlyph() const { return caps_.repeatAnyGlyph; }
  // Where the terminal's cursor is, where that is sure.
  std::optional<TCellPoint> KnownCursor() const;
  // The terminal, resized to `size` with fewer rows, told that it dropped `rowsAbove` rows
  // above those it kept: the next update, at that size, keeps the rest.
  void KeptBelow(int rowsAbove, TPoint size);

  const TScreenBuffer& Shown() const { return shown_; }

 private:
  bool KeepsCellsThrough(int width, int height) const;
  // The rows whose cells the terminal may not have kept come back flagged.
  std::vector<bool> KeepTopLeft(int width, int height);
  void NoteWritten(const TScreenEmitter& inPlace, int height,
                   const std::optional<TLineScroll>& scroll);

  TTerminalCaps caps_;
  TGlyphTable glyphs_;
  TRendition renditions_[256];
  TScreenBuffer shown_;
  bool repaintAll_ = true;
  TTerminalState term_;
  // The rows written since the terminal last settled: bytes still on their way when it
  // changed size land at the new size, where a wrap or a clamped move puts them elsewhere.
  std::vector<bool> writtenSinceSettled_;
  struct TKeptBelow {
    int rowsAbove;
    TPoint size;
  };
  std::optional<TKeptBelow> keptBelow_;
};
