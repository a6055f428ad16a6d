/*
 * Covers what happens around the desktop: it sorts the command line into a request, words the
 * usage, version and error texts, checks the terminal, and writes the banner and the farewell. The
 * text functions only return strings, for the caller to print, while the banner and farewell write
 * to the console themselves. StartRequest and BadUsageText scan the arguments separately and share
 * no state, so their lists of known options have to agree.
 */
#include "shell/startup.h"

#include <unistd.h>

#include <string_view>

#include "platform/drivers/terminal_backend.h"
#include "runtime/console.h"
#include "runtime/params.h"
#include "shell/command_line.h"
#include "shell/shell_texts.h"

#ifndef DRAVLEX_VERSION
// Lets a build that defines no version still compile; VersionText then gives "dravlex unknown".
#define DRAVLEX_VERSION "unknown"
#endif

namespace {

constexpr unsigned kBannerPauseMs = 500;

}  // namespace

// The first argument that decides wins: "--help --bogus" shows the usage, "--bogus --help" is bad
// usage, and "a.txt --version" still shows the version.
TStartRequest StartRequest(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Nothing after this marker is examined, so "-- --help" runs the desktop.
    if (arg == endOfOptions) break;
    if (arg == "--help") return TStartRequest::showUsage;
    if (arg == "--version") return TStartRequest::showVersion;
    // A lone "-" is refused here too. The raw-bytes option passes, and the scan goes on to the
    // next argument.
    if (arg.starts_with('-') && arg != rawBytesOption) return TStartRequest::badUsage;
  }
  return TStartRequest::runDesktop;
}

// Repeats StartRequest's scan to find the option to name. An option added there must be added to
// the condition here as well, or it could be reported as unknown.
std::string BadUsageText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == endOfOptions) break;
    if (arg.starts_with('-') && arg != rawBytesOption && arg != "--help" && arg != "--version")
      return "dravlex: unknown option '" + std::string(arg) + "'\n" + UsageText();
  }
  // Reached when no unknown option comes before the end marker; the usage then stands alone.
  return UsageText();
}

// The option names are spelled out in this text rather than taken from rawBytesOption and
// endOfOptions, so a change to those constants must be repeated here.
std::string UsageText() {
  return "Usage: dravlex [--cp437] [FILE...]\n"
         "       dravlex -- FILE...\n"
         "       dravlex --help | --version\n"
         "\n"
         "A windowed text editor for the terminal. Each FILE opens in an editor window;\n"
         "a name ending in '/' opens PUBLIC in that directory, and a name with '?' or '*'\n"
         "shows the open-file dialog with it as the wildcard. Alt+X quits.\n"
         "\n"
         "Options:\n"
         "  --help     print this text and exit\n"
         "  --version  print the version and exit\n"
         "  --cp437    load and save every text as its raw bytes (code page 437), also a\n"
         "             UTF-8 file; otherwise a UTF-8 file is saved back as UTF-8, and new\n"
         "             texts are saved as UTF-8 under a UTF-8 locale\n"
         "  --         every later argument is a file name, even one beginning with '-'\n"
         "\n"
         "Environment:\n"
         "  DRAVLEX_COLORS=terminal  the terminal's own 16 colours (by default one with\n"
         "             256 colours shows the PC's own, each the nearest of the 256)\n"
         "  DRAVLEX_COLORS=direct    the PC's exact colours where COLORTERM=truecolor\n"
         "  DRAVLEX_OSC52=1 or 0     Cut and Copy to the terminal's clipboard always or\n"
         "             never (by default where the terminal is known to take them)\n"
         "\n"
         "The keys, files and environment are described in the manual: man dravlex\n";
}

std::string VersionText() { return std::string("dravlex ") + DRAVLEX_VERSION + "\n"; }

// The first problem found is the one reported, and the terminal type is looked at only once both
// input and output are terminals. The messages have no line end, unlike the usage and version
// texts.
std::string TerminalProblem() {
  if (!isatty(STDIN_FILENO)) return "dravlex: standard input is not a terminal";
  if (!isatty(STDOUT_FILENO)) return "dravlex: standard output is not a terminal";
  if (const std::string problem = TerminalTypeProblem(); !problem.empty())
    return "dravlex: " + problem;
  return {};
}

void ShowBanner() {
  runtime::WriteLn(txtBannerTitle);
  runtime::WriteLn(txtBannerAuthor);
}

// The pause is spent reading the terminal, which has been asked a question: its answer is
// in before the desktop's first paint.
void HoldBanner(TTerminalBackend& terminal) {
  // Only the exact value "1" skips the pause; "0" or "yes" keeps it.
  if (runtime::GetEnv(skipBannerPauseVariable) != "1") terminal.Hold(kBannerPauseMs);
}

void ShowFarewell() {
  // The screen is cleared while it is still the text screen; the farewell line then follows as
  // ordinary output.
  runtime::ClrScr();
  // Written as a line of text, its last blank too, not as cells that differ from a clear
  // screen (which would leave the blank out).
  runtime::LeaveTextScreen();
  runtime::WriteLn(txtFarewell);
}
