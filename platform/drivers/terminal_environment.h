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

// How the PC's colours go out: their VGA values where the terminal has direct colour
// (COLORTERM truecolor or 24bit beside a terminfo entry of 256 colours or more, or an entry
// of 2^24), the nearest of 256 where it has those, else the terminal's 16. DRAVLEX_COLORS=
// terminal keeps the terminal's 16 (its own palette) anywhere.
constexpr const char* keepColoursVariable = "DRAVLEX_COLORS";
TColourForm ChooseColourForm(int terminalColors, const TEnvLookup& env);

// The Esc delay in milliseconds: ESCDELAY when it is a number from 0 to 10000, else 50.
int EscDelayMs(const TEnvLookup& env);

// Whether the terminal sends Alt+key as the key's byte with the eighth bit set, whatever we
// ask of it: mlterm does (it says so in MLTERM). Not through tmux or screen, which send Alt
// as an Esc before the key, nor for xterm, which sends Esc once asked to.
bool SendsEightBitAlt(const TEnvLookup& env);
