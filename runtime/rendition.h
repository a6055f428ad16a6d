#pragma once
// A PC text attribute as the terminal renders it, and the SGR sequence that changes one
// rendition into another: one mapping for the framework's output writer and the console's
// text screen alike.
#include <cstdint>
#include <string>

// What the colour mapping needs to know of the terminal.
struct TColourCaps {
  int colors = 16;           // 8: bright foreground as bold; 16 or more: SGR 90-97
  bool monochrome = false;   // no colours at all (none on the terminal, or NO_COLOR)
  bool canBlink = true;      // SGR 5 works; else the blink bit brightens the background
                             // on a 16-colour terminal and is dropped on an 8-colour one
};

struct TRendition {
  int fg = 0;  // SGR foreground number (30-37, 90-97), 0 for the default
  int bg = 0;  // SGR background number (40-47, 100-107), 0 for the default
  bool bold = false;
  bool dim = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  friend bool operator==(const TRendition&, const TRendition&) = default;
};

// PC colour numbers put blue in bit 0 and red in bit 2; ANSI the other way round.
int AnsiColorOfPc(int pcColor);

TRendition RenditionOf(std::uint8_t attr, const TColourCaps& caps);

// The shortest SGR sequence from `from` (unknown: nothing assumed) to `to`.
std::string SgrChange(const TRendition* from, const TRendition& to);
void AppendSgrChange(std::string& out, const TRendition* from, const TRendition& to);
