#pragma once
// One row of the screen from what the terminal shows to what it should, as a value: the
// bytes and the state they leave the terminal in come back and nothing else changes, so
// trying two ways of writing a row is two calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/drivers/glyph_table.h"
#include "platform/drivers/output_writer_shift.h"
#include "platform/drivers/screen_buffer.h"
#include "platform/drivers/terminal_caps.h"
#include "runtime/cell_painter.h"
#include "runtime/rendition.h"

// What the terminal is in now, as far as we know: what the cell painter keeps (colours,
// cursor, a wait at the margin) and the writer's own.
struct TTerminalState : TPaintState {
  bool acsOn = false;
  std::optional<bool> cursorShown;
  std::optional<bool> cursorBlock;
};

// Where in its bytes an update first had the cursor where it must end, and the state
// then: saving the cursor there and restoring it at the end may beat moving back. The
// cursor may stay there a while as the colours change for the cell it writes next: saving
// it at the last of those moments brings back those colours instead.
struct TPassed {
  std::size_t offset;
  TTerminalState state;
  std::size_t lastOffset;
  std::optional<TRendition> lastSgr;
  std::optional<bool> savedLast;  // ESC 7 put in already, at the last moment or the first
};

// Bytes for the terminal, and the state they leave it in.
struct TEmitted {
  std::string bytes;
  TTerminalState state;
  std::optional<TPassed> passed;
};

// What every way of writing reads and none changes.
struct TWriterContext {
  const TTerminalCaps& caps;
  const TGlyphTable& glyphs;
  const TRendition* renditions;  // one for each attribute byte
  int width;
  int height;
  // In every row, the cells from this column on are unknown (the part a resize added).
  int knownColumns = width;
};

struct TCursorRequest {
  TPoint at;
  bool visible;
  bool block;
};

// A blank the terminal shows the same whatever its foreground: a space in a rendition
// without underline or reverse video.
bool ShowsAsBlank(const TWriterContext& ctx, const TScreenCell& cell);

// The background of the blanks a delete or insert (of lines or characters) brings in: the
// current one where the terminal erases in it, the default one everywhere in default
// colours; none where we are not sure (the colours unknown after a wrap, or reverse video
// or underline on, which terminals give such a blank or not).
std::optional<int> BroughtInBackground(const TTerminalCaps& caps, const TTerminalState& state);

// The working copy of a row, kept by a caller that tries many ways of writing rows so that
// each try reuses its memory.
struct TRowScratch {
  std::vector<TScreenCell> shown;
  TStaleFlags stale;
};

// Row y from `shown` (every cell unknown when `stale`) to `next`, after a sideways shift
// when one is given; noting when the cursor passes `watch`. A way that reaches `limit`
// bytes cannot win where it is tried: it is given up there, and what comes back is then no
// row but as long as the limit at least.
TEmitted EmitRow(const TWriterContext& ctx, const TScreenCell* shown, bool stale,
                 const TScreenCell* next, int y, const std::optional<TRowShift>& shift,
                 const TTerminalState& state, std::optional<TPoint> watch = std::nullopt,
                 std::size_t limit = SIZE_MAX, TRowScratch* scratch = nullptr);
// The character set back to normal and the cursor as asked, every cell showing `next`.
TEmitted EmitCursor(const TWriterContext& ctx, const TScreenBuffer& next,
                    const TCursorRequest& request, const TTerminalState& state,
                    TRowScratch* scratch = nullptr);

// The working copy behind the functions above: the row as the terminal shows it while the
// bytes that change it are appended.
class TRowWriter {
 public:
  TRowWriter(const TWriterContext& ctx, const TScreenCell* shown, bool stale,
             const TScreenCell* next, int y, const TTerminalState& state,
             std::optional<TPoint> watch = std::nullopt, TRowScratch* scratch = nullptr);
  TRowWriter(const TRowWriter&) = delete;  // its painter points into it
  TRowWriter& operator=(const TRowWriter&) = delete;

  void PutShift(const TRowShift& shift);
  // The changed cells, as far as fewer bytes than `limit` are out.
  void PutChanges(std::size_t limit = SIZE_MAX);
  // Cells are rewritten on the way only within this writer's row.
  void MoveTo(int x, int y);
  void Append(std::string_view bytes) { out_ += bytes; }
  void SetAcs(bool on);
  void UpdateCursor(const TCursorRequest& request);
  TEmitted Take() { return {std::move(out_), term_, passed_}; }

 private:
  enum class TRunWay { cells, erase, repeat };
  void InsertCells(int x, int count);
  void DeleteCells(int x, int count);
  // The cells [from, to) the terminal just blanked: known blanks where their background is
  // sure, the wanted ones among them right already.
  void KnowBlanks(int from, int to);
  // Before a shift: the colours of the blanks it will leave where they all want one
  // blank, so that they come in right.
  void PenForBlanks(int from, int to);
  bool NeedsWrite(int x) const;
  // The first cell from x on that needs writing (the width where none does), and the last
  // of the row (-1 where none does).
  int NextToWrite(int x) const;
  int LastToWrite() const;
  // Writes the run of equal cells starting at x, the cheapest way; returns its length.
  int PutRun(int x);
  int RunToWrite(int x) const;
  // The cheapest way for the run of len cells at x; a repeat may take fewer of them (len is
  // cut), leaving the rest to the next run.
  TRunWay CheapestWay(int x, int& len) const;
  bool CanErase(const TScreenCell& cell) const;
  // The cell at x and, for a wide character, its right half; a right half writes its left.
  void PutCell(int x);
  void PutWideCell(int x);
  // glyph (next_[x], or the blank it shows as) at x, `width` columns.
  void PutGlyph(int x, const TScreenCell& glyph, int width);
  bool WholeWide(int x) const;
  void PutBottomRightWithInsert();
  void EmitGlyph(const TScreenCell& cell);
  // The painter's view of the row: the cells it may write again between two changes are
  // the wanted ones, a wide character whole (nothing for its right half).
  friend class TCellPainter<TRowWriter>;
  TGapCell Gap(int x, const TRendition& pen) const;
  int Write(int x, const TRendition& pen, std::string& out);
  // For a glyph: any pen that draws it as `r` does.
  void SetRendition(const TRendition& r);
  // For the blanks an erase or an insertion brings in: `r` itself.
  void SetBlankRendition(const TRendition& r);
  // Records the first time the cursor is at `watch_`, in the normal character set, and the
  // last before it leaves.
  void Note();

  const TWriterContext& ctx_;
  TRowScratch own_;  // where no scratch is given
  std::vector<TScreenCell>& shown_;
  // The cells whose look the terminal chose (blanked by a shift, never written).
  TStaleFlags& stale_;
  int lastToWrite_ = -1;  // the last cell that needs writing, once the changes begin
  const TScreenCell* next_;
  int y_;
  std::string out_;
  TTerminalState term_;
  TCellPainter<TRowWriter> paint_;
  std::optional<TPoint> watch_;
  std::optional<TPassed> passed_;
  bool stillThere_ = false;  // the cursor has not left `watch_` since it came there
  std::optional<std::pair<std::uint32_t, TGlyphOut>> lastGlyph_;  // EmitGlyph's last beyond ASCII
};
