// The choices the terminal backend makes from the environment.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/view_flags.h"
#include "platform/drivers/terminal_environment.h"

namespace {

// Runs each choosing function on made-up variables, so no case reads or changes the process
// environment. Env wraps a map as a lookup, and each test walks a table, hands that lookup to one
// function and compares the answer. The lookup holds its own copy of the map, so it may outlive
// the argument. A missing name yields an empty string, which makes unset and empty variables look
// alike to the code under test.
TEnvLookup Env(std::map<std::string, std::string> vars) {
  return [vars](const char* name) {
    auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

TEST(TerminalEnvironmentTest, PaletteModeFollowsColoursAndNoColor) {
  struct Case {
    int colors;
    const char* noColor;
    int mode;
  };
  // A non-empty NO_COLOR outranks the colour count, whatever its text: 0 colours with "yes" gives
  // apBlackWhite, not apMonochrome. A count of -1 is treated like 0.
  const Case cases[] = {{256, "", apColor},       {8, "", apColor},        {16, "", apColor},
                        {2, "", apMonochrome},    {0, "", apMonochrome},   {-1, "", apMonochrome},
                        {256, "1", apBlackWhite}, {0, "yes", apBlackWhite}};
  for (const Case& c : cases)
    EXPECT_EQ(ChoosePaletteMode(c.colors, Env({{"NO_COLOR", c.noColor}})), c.mode)
        << c.colors << " colours, NO_COLOR='" << c.noColor << "'";
}

TEST(TerminalEnvironmentTest, Utf8FromTheFirstLocaleVariableSet) {
  struct Case {
    std::map<std::string, std::string> vars;
    bool utf8;
  };
  // LC_ALL comes before LC_CTYPE, and that before LANG; the first non-empty one decides alone. In
  // the last case the empty LC_ALL is skipped and LC_CTYPE names ISO-8859-1, so the UTF-8 in LANG
  // no longer counts.
  const Case cases[] = {
      {{{"LANG", "en_US.UTF-8"}}, true},
      {{{"LANG", "de_DE.utf8"}}, true},
      {{{"LANG", "C"}}, false},
      {{}, false},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, false},
      {{{"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}, true},
      {{{"LC_ALL", ""}, {"LC_CTYPE", "en_GB.ISO-8859-1"}, {"LANG", "C.UTF-8"}}, false}};
  for (const Case& c : cases) EXPECT_EQ(LocaleIsUtf8(Env(c.vars)), c.utf8);
}

TEST(TerminalEnvironmentTest, EscDelayFromTheEnvironment) {
  struct Case {
    const char* value;
    int ms;
  };
  // Whole numbers from 0 to 10000 are taken as they are, so 0 is a real delay and not a fallback.
  // Everything else gives 50, including 99999999999, which would not fit a 32-bit int.
  const Case cases[] = {{"", 50},      {"25", 25},  {"0", 0},   {"10000", 10000},
                        {"10001", 50}, {"abc", 50}, {"-5", 50}, {"99999999999", 50}};
  for (const Case& c : cases) EXPECT_EQ(EscDelayMs(Env({{"ESCDELAY", c.value}})), c.ms) << c.value;
}

TEST(TerminalEnvironmentTest, VgaColoursWhereTheTerminalHasMoreThanItsSixteen) {
  struct Case {
    int colors;
    std::map<std::string, std::string> vars;
    TColourForm form;
  };
  // "terminal" wins even at 1 << 24 colours, while "direct" is only a wish: it needs a COLORTERM
  // of truecolor or 24bit and more than 8 colours.
  const Case cases[] = {
      {8, {}, TColourForm::basic},
      {16, {}, TColourForm::basic},
      {256, {}, TColourForm::indexed},
      {256, {{"COLORTERM", "truecolor"}}, TColourForm::indexed},  // fewer bytes, same look
      {256, {{"COLORTERM", "truecolor"}, {"DRAVLEX_COLORS", "direct"}}, TColourForm::direct},
      {256, {{"COLORTERM", "24bit"}, {"DRAVLEX_COLORS", "direct"}}, TColourForm::direct},
      {256, {{"DRAVLEX_COLORS", "direct"}}, TColourForm::indexed},  // no sign of direct colour
      {8, {{"COLORTERM", "truecolor"}, {"DRAVLEX_COLORS", "direct"}}, TColourForm::basic},
      {8, {{"COLORTERM", "truecolor"}}, TColourForm::basic},  // inherited, inside screen
      {1 << 24, {}, TColourForm::direct},
      {256, {{"COLORTERM", "yes"}}, TColourForm::indexed},
      {256, {{"DRAVLEX_COLORS", "terminal"}}, TColourForm::basic},
      {1 << 24, {{"DRAVLEX_COLORS", "terminal"}, {"COLORTERM", "truecolor"}}, TColourForm::basic},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseColourForm(c.colors, Env(c.vars)), c.form) << c.colors << " colours";
}

TEST(TerminalEnvironmentTest, EightBitAltOnlyStraightFromATerminalKnownToSendIt) {
  struct Case {
    std::map<std::string, std::string> vars;
    bool eightBit;
  };
  // MLTERM alone is not enough, since programs inside a multiplexer inherit it: TMUX, STY or a
  // TERM starting with "screen" each turn the answer to false.
  const Case cases[] = {{{{"MLTERM", "3.9.3"}, {"TERM", "xterm"}}, true},
                        {{{"MLTERM", "3.9.3"}, {"TERM", "xterm"}, {"TMUX", "/tmp/t,1,0"}}, false},
                        {{{"MLTERM", "3.9.3"}, {"TERM", "screen.xterm-256color"}}, false},
                        {{{"MLTERM", "3.9.3"}, {"STY", "1.pts-0"}}, false},
                        {{{"XTERM_VERSION", "XTerm(379)"}, {"TERM", "xterm"}}, false},
                        {{{"TERM", "xterm-256color"}}, false}};
  for (const Case& c : cases) EXPECT_EQ(SendsEightBitAlt(Env(c.vars)), c.eightBit);
}

}  // namespace
