#pragma once
// What the output side knows about the terminal: read from terminfo and the locale by the
// terminal backend, filled in by hand in tests.
#include <string>

#include "runtime/rendition.h"

// The colours (colors, monochrome, canBlink) as the console's text screen has them too.
struct TTerminalCaps : TColourCaps {
  bool utf8 = true;          // glyphs go out as UTF-8; otherwise ASCII and line drawing
  bool autoMargins = true;   // writing the last column wraps ...
  bool deferredWrap = true;  // ... only when the next character comes (no scroll at the
                             // bottom-right cell)
  bool cursorShape = true;   // DECSCUSR chooses block or underline
  // Editing within a row, each only where terminfo has it in the ANSI form we send: a row
  // whose cells moved sideways, a run of blanks or of one glyph, then costs a few bytes.
  bool insertChars = false;     // CSI n @ shifts the rest of the row right
  bool deleteChars = false;     // CSI n P shifts it left
  bool eraseChars = false;      // CSI n X blanks n cells, the cursor staying ...
  bool backColorErase = false;  // ... in the current background (without it: unknown)
  bool repeatChar = false;      // CSI n b repeats the glyph just written n more times:
  bool repeatAnyGlyph = false;  // any glyph, not only ASCII (some terminals, tmux among
                                // them, repeat nothing else; only the terminal can tell)
  // Rows that moved up or down by lines: deleted at one end and inserted at the other.
  bool insertLines = false;  // CSI n L pushes the rows from the cursor's down
  bool deleteLines = false;  // CSI n M pulls them up
  // A resize keeps the cells of the part of the screen both sizes have (the alternate
  // screen, whose lines terminals do not rewrap; a terminal without it rewraps the main
  // screen's, or not).
  bool keepsCellsOnResize = false;
  bool saveCursor = false;  // ESC 7 saves the cursor, its colours and character set, ESC 8
                            // brings them back
  // Line drawing without UTF-8: terminfo's acsc pairs (VT100 character, terminal character)
  // and the strings that switch the alternate character set on and off.
  std::string acsc;
  std::string enterAcs;
  std::string exitAcs;
};
