#pragma once
// A PC text attribute as the terminal renders it, and the SGR sequence that changes one
// rendition into another: one mapping for the framework's output writer and the console's
// text screen alike.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// How the PC's 16 colours are named to the terminal. Terminals draw the 16 basic colours
// each in its own palette, where white on light grey or the file dialog's greens can be
// hard to read; with 256 colours or direct colour the PC's own (VGA) values are drawn, all
// but bright white, which is white in every default palette and stays the basic form.
enum class TColourForm : std::uint8_t {
  basic,    // SGR 30-37 and 90-97: the terminal's palette
  indexed,  // SGR 38;5;n: the entries of the 256-colour palette nearest the VGA values
  direct,   // SGR 38;2;r;g;b: the VGA values themselves
};

// What the colour mapping needs to know of the terminal.
struct TColourCaps {
  int colors = 16;          // 8: bright foreground as bold; 16 or more: SGR 90-97
  bool monochrome = false;  // no colours at all (none on the terminal, or NO_COLOR)
  bool canBlink = true;     // SGR 5 works; else the blink bit brightens the background
                            // on a 16-colour terminal and is dropped on an 8-colour one
  TColourForm form = TColourForm::basic;
};

// A colour of a rendition: 0 the terminal's default; an SGR number (30-37, 90-97 for the
// foreground, 40-47, 100-107 for the background); or one of these two forms.
constexpr int kIndexedColour = 0x100;     // | palette index
constexpr int kDirectColour = 0x1000000;  // | 0xRRGGBB

struct TRendition {
  int fg = 0;  // the foreground, as above
  int bg = 0;  // the background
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

// The same look in reverse video with the two colours the other way round; only where both
// colours are given and nothing else (bold, dim, underline, blink) tells the foreground
// from the background. A change to it names one colour where the terminal holds the other
// already: a scroll bar between the text and the frame.
std::optional<TRendition> Swapped(const TRendition& r);
// Whether the two draw a glyph alike: the same, or one the other swapped.
bool SameLook(const TRendition& a, const TRendition& b);
// The shortest SGR sequence from `from` to `to` or to its swapped form; appended, with the
// rendition the terminal is then in returned. A blank that an erase or an insertion brings
// in takes the background as the terminal holds it, so it needs `to` itself (SgrChange).
TRendition AppendLookChange(std::string& out, const TRendition* from, const TRendition& to);
std::size_t LookChangeSize(const TRendition* from, const TRendition& to);
