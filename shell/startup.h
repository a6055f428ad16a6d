#pragma once
// What the program does before and after its desktop: the requests that need no terminal,
// the banner with its pause, and the farewell.
#include <string>

class TTerminalBackend;

enum class TStartRequest { runDesktop, showUsage, showVersion, badUsage };

// "--help" or "--version" asks for that text. Any other parameter beginning with '-' that
// is not an option of the command line (command_line.h) is one the program does not have
// (badUsage: the usage text on the error output, exit code 2), rather than a file name it
// would try to open. After endOfOptions every parameter is a file name, so that a file
// named "-x" stays reachable.
TStartRequest StartRequest(int argc, char** argv);
// The exit code for a command line the program does not take and for a terminal it cannot
// draw on.
constexpr int usageExitCode = 2;
std::string UsageText();
// For badUsage: the option named ("dravlex: unknown option '--bogus'"), then the usage.
std::string BadUsageText(int argc, char** argv);
std::string VersionText();

// Why the desktop cannot run here (standard input or output not a terminal, a terminal
// type that cannot place the cursor or that terminfo does not know), or "".
std::string TerminalProblem();

// The environment variable that, set to 1, skips the pause after the banner. Only the
// start-up benchmark sets it, so that it measures the program and not the wait.
constexpr const char* skipBannerPauseVariable = "DRAVLEX_SKIP_BANNER_PAUSE";

// The two banner lines at the terminal's cursor.
void ShowBanner();
// The half-second pause after them, once the terminal is taken.
void HoldBanner(TTerminalBackend& terminal);
// The terminal cleared and the farewell line on it.
void ShowFarewell();
