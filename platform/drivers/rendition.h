#pragma once
// A PC text attribute as the terminal renders it, and the SGR sequence that changes one
// rendition into another.
#include <cstdint>
#include <string>

#include "platform/drivers/terminal_caps.h"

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

TRendition RenditionOf(std::uint8_t attr, const TTerminalCaps& caps);

// The shortest SGR sequence from `from` (unknown: nothing assumed) to `to`.
std::string SgrChange(const TRendition* from, const TRendition& to);
