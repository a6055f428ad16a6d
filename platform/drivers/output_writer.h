#pragma once
// From the screen the terminal shows and the screen the views drew to the bytes that make
// one into the other: only changed cells, the cheapest cursor moves, SGR only where the
// attribute changes, every byte as its glyph; rows that moved sideways shifted, runs of
// blanks erased and runs of one glyph repeated where the terminal can. Pure: the caller
// writes the bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/drivers/glyph_table.h"
#include "platform/drivers/output_writer_shift.h"
#include "platform/drivers/rendition.h"
#include "platform/drivers/screen_buffer.h"
#include "platform/drivers/terminal_caps.h"

class TOutputWriter {
 public:
  explicit TOutputWriter(const TTerminalCaps& caps);

  // The bytes that show `next` and the cursor. The first update, and the first after
  // Invalidate or a size change, clears the terminal and paints every cell.
  std::string Update(const TScreenBuffer& next, TPoint cursor, bool cursorVisible,
                     bool cursorBlock);
  // Forget what the terminal shows (it was handed to the shell, or resized).
  void Invalidate();

  const TScreenBuffer& Shown() const { return shown_; }

 private:
  // What the terminal is in now, as far as we know.
  struct TTerminalState {
    std::optional<TRendition> sgr;  // unknown after a wrap
    bool cursorKnown = false;       // false after writing the last column
    TPoint at;
    bool acsOn = false;
  };
  // The bytes one way of updating a row takes, and the state they leave.
  struct TRowAttempt {
    std::string bytes;
    TTerminalState state;
  };

  struct TCursorRequest {
    TPoint at;
    bool visible;
    bool block;
  };

  // Every row but `lastRow`, top down, then that one (none when negative), then the cursor.
  void PutScreen(const TScreenBuffer& next, const TCursorRequest& request, int lastRow);
  void PutScreenCursorRowLastIfShorter(const TScreenBuffer& next, const TCursorRequest& request,
                                       int cursorRow);
  bool RowChanged(const TScreenBuffer& next, int y) const;
  bool FewOtherRowsChanged(const TScreenBuffer& next, int y) const;
  void UpdateRow(const TScreenBuffer& next, int y);
  TRowAttempt Attempt(const TScreenBuffer& next, int y, const std::optional<TRowShift>& shift);
  void PutShift(const TScreenBuffer& next, int y, const TRowShift& shift);
  void InsertCells(const TScreenBuffer& next, int x, int y, int count);
  void DeleteCells(const TScreenBuffer& next, int x, int y, int count);
  void PutRowChanges(const TScreenBuffer& next, int y);
  bool NeedsWrite(const TScreenBuffer& next, int x, int y) const;
  enum class TRunWay { Cells, Erase, Repeat };
  // Writes the run of equal cells starting at x, the cheapest way; returns its length.
  int PutRun(const TScreenBuffer& next, int x, int y);
  int RunToWrite(const TScreenBuffer& next, int x, int y) const;
  TRunWay CheapestWay(const TScreenBuffer& next, int x, int y, int len) const;
  bool CanErase(const TScreenCell& cell) const;
  void PutCell(const TScreenBuffer& next, int x, int y);
  void PutBottomRightWithInsert(const TScreenBuffer& next);
  void EmitGlyph(const TScreenCell& cell);
  void MoveTo(const TScreenBuffer& next, int x, int y);
  // Rewriting the unchanged cells between the cursor and x, when that is cheaper than a
  // move; empty when they cannot be rewritten as they are.
  std::optional<std::string> RewriteGap(const TScreenBuffer& next, int x) const;
  void SetRendition(const TRendition& r);
  void SetAcs(bool on);
  void UpdateCursor(TPoint cursor, bool visible, bool block, const TScreenBuffer& next);

  TTerminalCaps caps_;
  TGlyphTable glyphs_;
  TRendition renditions_[256];
  TScreenBuffer shown_;
  // The cells of the row being updated whose look the terminal chose (blanked by a shift).
  std::vector<bool> stale_;
  bool repaintAll_ = true;
  std::string out_;
  TTerminalState term_;
  std::optional<bool> cursorShown_;
  std::optional<bool> cursorBlock_;
};
