#pragma once
// Whether the terminal repeats a glyph beyond ASCII. Terminfo's repeat function says
// nothing about it, and terminals differ: some repeat any glyph, some (tmux among them)
// only a plain ASCII one, drawing a run of shades one cell long. So the terminal is asked:
// the shade is written, repeated twice, and the cursor position requested. The answer comes
// with the input whenever it comes (never, on some terminals); until then only ASCII is
// repeated. Pure: the backend writes the bytes and hands over the reports.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/drivers/terminal_caps.h"

class TRepeatProbe {
 public:
  // The bytes that ask, written where the first paint (which clears the screen) overwrites
  // them, and erased at once. "" where asking is pointless (no repeat function, no UTF-8)
  // or the answer could be taken for a key: on a screen of one row the report would be at
  // row 1, where it is the same bytes as a modified F3.
  std::string Ask(const TTerminalCaps& caps, TPoint size, std::int64_t nowMs);

  // The same question asked at the start of the row the cursor is on, for a terminal still
  // showing the shell's screen, whose cells must not be overwritten: the caller has the
  // cursor below lines it wrote itself. The three cells are erased again at once, and the
  // answer is heard from whatever row it comes but the first (whose report is a modified
  // F3, taken for a key: then no answer comes, and only ASCII is repeated).
  std::string AskHere(const TTerminalCaps& caps, TPoint size, std::int64_t nowMs);

  // A cursor report (0-based cell): whether glyphs beyond ASCII may be repeated, or nothing
  // when it answers no question still open (another row, a second copy of an answer).
  std::optional<bool> Hear(TPoint report);

  // How long to wait yet, before the terminal goes back to the shell, for an answer on its
  // way (the shell would take it for typed text); 0 when none is due any more.
  int MsToAwait(std::int64_t nowMs) const;
  // Whether an answer may still come (however late), which another question's answer would
  // be taken for.
  bool Unanswered() const { return unanswered_ > 0; }

 private:
  bool Asks(const TTerminalCaps& caps, TPoint size, int rowsNeeded) const;
  std::string Question(std::int64_t nowMs, int row);

  int unanswered_ = 0;
  int row_ = -1;  // the row of the answer awaited, -1 for any
  std::int64_t askedMs_ = 0;
};
