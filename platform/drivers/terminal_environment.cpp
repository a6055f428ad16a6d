/*
 * Picks the palette, colour form, Esc delay and Alt handling from variables read through the given
 * lookup, with no state kept.
 */
#include "platform/drivers/terminal_environment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/view_flags.h"

TEnvLookup ProcessEnvironment() {
  return [](const char* name) {
    const char* v = std::getenv(name);
    // A std::string cannot be built from a null pointer, so an unset variable becomes empty.
    return std::string(v ? v : "");
  };
}

int ChoosePaletteMode(int terminalColors, const TEnvLookup& env) {
  if (!env("NO_COLOR").empty()) return apBlackWhite;
  return terminalColors >= 8 ? apColor : apMonochrome;
}

TColourForm ChooseColourForm(int terminalColors, const TEnvLookup& env) {
  const std::string setting = env(keepColoursVariable);
  // Tested first, so it wins even over an entry with 2^24 colours.
  if (setting == "terminal") return TColourForm::basic;
  const std::string colorTerm = env("COLORTERM");
  const bool direct = colorTerm == "truecolor" || colorTerm == "24bit";
  if (terminalColors >= (1 << 24) || (direct && terminalColors >= 256 && setting == "direct"))
    return TColourForm::direct;
  if (terminalColors >= 256) return TColourForm::indexed;
  return TColourForm::basic;
}

int EscDelayMs(const TEnvLookup& env) {
  std::string v = env("ESCDELAY");
  // Five digits at most keep std::stoi from overflowing: 99999 still parses, then fails the range
  // test and gives 50.
  if (v.empty() || v.size() > 5 ||
      !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 50;
  int ms = std::stoi(v);
  return ms <= 10000 ? ms : 50;
}

bool SendsEightBitAlt(const TEnvLookup& env) {
  if (!env("TMUX").empty() || !env("STY").empty()) return false;
  const std::string term = env("TERM");
  // A prefix test, so tmux-256color counts too.
  if (term.rfind("screen", 0) == 0 || term.rfind("tmux", 0) == 0) return false;
  return !env("MLTERM").empty();
}
