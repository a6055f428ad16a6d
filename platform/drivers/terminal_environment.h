#pragma once
// Choices the terminal backend makes from the environment, as pure functions of a variable
// lookup so that tests can give any environment.
#include <functional>
#include <string>

#include "runtime/locale_charset.h"
#include "runtime/rendition.h"

// Looks a variable up; empty when unset.
using TEnvLookup = std::function<std::string(const char* name)>;
TEnvLookup ProcessEnvironment();

// The locale's character set is UTF-8 (LC_ALL, then LC_CTYPE, then LANG decide).
using runtime::LocaleIsUtf8;

// apColor with 8 or more colours, apMonochrome with fewer, apBlackWhite when NO_COLOR is
// set to anything non-empty.
int ChoosePaletteMode(int terminalColors, const TEnvLookup& env);

// How the PC's colours go out: the nearest of 256 where the terminal has those (at most 10
// of 255 from the VGA values in any channel, which the eye does not tell apart, in shorter
// sequences than direct colour: a direct-colour change costs up to 19 bytes where an indexed
// one costs 10, and the desktop changes colour at every frame and scroll bar); the exact VGA
// values where the terminal's entry has 2^24 colours, or with DRAVLEX_COLORS=direct where
// COLORTERM says truecolor or 24bit beside an entry of 256 or more; else the terminal's 16.
// DRAVLEX_COLORS=terminal keeps the terminal's 16 (its own palette) anywhere.
constexpr const char* keepColoursVariable = "DRAVLEX_COLORS";
TColourForm ChooseColourForm(int terminalColors, const TEnvLookup& env);

// The Esc delay in milliseconds: ESCDELAY when it is a number from 0 to 10000, else 50.
int EscDelayMs(const TEnvLookup& env);

// Whether the terminal sends Alt+key as the key's byte with the eighth bit set, whatever we
// ask of it: mlterm does (it says so in MLTERM). Not through tmux or screen, which send Alt
// as an Esc before the key, nor for xterm, which sends Esc once asked to.
bool SendsEightBitAlt(const TEnvLookup& env);
