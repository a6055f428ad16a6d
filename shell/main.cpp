/*
 * The program's entry: it answers usage and version requests and refuses bad arguments or an unfit
 * terminal before any driver is set up, then runs the desktop between banner and farewell. A
 * refusal exits with usageExitCode; a missing terminal backend gives 1 and skips the farewell.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "platform/drivers/drivers.h"
#include "platform/drivers/terminal_backend.h"
#include "platform/drivers/terminal_environment.h"
#include "runtime/params.h"
#include "runtime/printable_text.h"
#include "shell/command_line.h"
#include "shell/shell_app.h"
#include "shell/startup.h"
#include "shell/text_encoding_choice.h"

namespace {

int RunDesktop() {
  // The banner is above the cursor: the terminal is asked below it, during its pause.
  std::unique_ptr<TTerminalBackend> terminal = MakeTerminalBackend(true);
  if (!terminal) return 1;
  // Needs the backend while it is still held here; the next line moves it away.
  HoldBanner(*terminal);
  InitDrivers(std::move(terminal));
  // Settled before TShellApp is made, because its constructor already opens the command line's
  // files.
  ChooseTextEncodings(ReadCommandLine(ProgramParams()).rawBytes,
                      LocaleIsUtf8(ProcessEnvironment()));
  {
    // The inner scope destroys the application before DoneDrivers runs.
    TShellApp app;
    app.Run();
  }
  DoneDrivers();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  runtime::InitParams(argc, argv);
  switch (StartRequest(argc, argv)) {
    case TStartRequest::showUsage: std::fputs(UsageText().c_str(), stdout); return 0;
    case TStartRequest::showVersion: std::fputs(VersionText().c_str(), stdout); return 0;
    case TStartRequest::badUsage:
      std::fputs(BadUsageText(argc, argv).c_str(), stderr);
      return usageExitCode;
    case TStartRequest::runDesktop: break;
  }
  if (const std::string problem = TerminalProblem(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", runtime::PrintableText(problem).c_str());  // TERM is anyone's
    return usageExitCode;
  }
  ShowBanner();
  if (const int status = RunDesktop(); status != 0) return status;
  ShowFarewell();
  return 0;
}
