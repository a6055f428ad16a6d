#pragma once
// What the program does before and after its desktop: the requests that need no terminal,
// the banner with its pause, and the farewell.
#include <string>

enum class TStartRequest { runDesktop, showUsage, showVersion };

// "--help" or "--version" as the only parameter asks for that text; anything else is a
// list of files for the desktop.
TStartRequest StartRequest(int argc, char** argv);
std::string UsageText();
std::string VersionText();

// Why the desktop cannot run here (standard input or output not a terminal), or "".
std::string TerminalProblem();

// The environment variable that, set to 1, skips the pause after the banner. Only the
// start-up benchmark sets it, so that it measures the program and not the wait.
constexpr const char* skipBannerPauseVariable = "DRAVLEX_SKIP_BANNER_PAUSE";

// The two banner lines at the terminal's cursor, then the half-second pause.
void ShowBanner();
// The terminal cleared and the farewell line on it.
void ShowFarewell();
