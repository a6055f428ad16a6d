#pragma once
// From the screen the terminal shows and the screen the views drew to the bytes that make
// one into the other: only changed cells, the cheapest cursor moves, SGR only where the
// attribute changes, every byte as its glyph. Pure: the caller writes the bytes.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/drivers/glyph_table.h"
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
  bool repaintAll_ = true;
  std::string out_;
  // What the terminal is in now; unknown after a clear or a wrap.
  std::optional<TRendition> sgr_;
  bool cursorKnown_ = false;
  TPoint at_;
  bool acsOn_ = false;
  std::optional<bool> cursorShown_;
  std::optional<bool> cursorBlock_;
};
