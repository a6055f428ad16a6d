// What the program does with its command line before the desktop, and how it says goodbye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/console.h"
#include "runtime/terminal_io.h"
#include "shell/shell_texts.h"
#include "shell/startup.h"

namespace {

// Builds argv as main would get it, with a program name in front. The pointers lead into the
// strings of args, so args must not change after they are taken. There is no null after the last
// one, so the count alone marks the end.
TStartRequest RequestFor(std::vector<std::string> args) {
  args.insert(args.begin(), "dravlex");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return StartRequest(static_cast<int>(argv.size()), argv.data());
}

TEST(StartRequest, OptionsBeforeTheEndMarkerAndFilesAfterIt) {
  struct Case {
    std::vector<std::string> args;
    TStartRequest request;
  };
  // Before "--" a leading dash makes an option even after a file name, and an unknown one is bad
  // usage; after it, "--help" and "-x" are plain file names.
  const Case cases[] = {
      {{}, TStartRequest::runDesktop},
      {{"a.txt", "b.txt"}, TStartRequest::runDesktop},
      {{"--cp437", "a.txt"}, TStartRequest::runDesktop},
      {{"--help"}, TStartRequest::showUsage},
      {{"--version"}, TStartRequest::showVersion},
      {{"-h"}, TStartRequest::badUsage},  // not a file named "-h"
      {{"-"}, TStartRequest::badUsage},
      {{"a.txt", "--frobnicate"}, TStartRequest::badUsage},
      {{"--", "-h"}, TStartRequest::runDesktop},  // the file "-h"
      {{"a.txt", "--", "--help", "-x"}, TStartRequest::runDesktop},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(RequestFor(c.args), c.request) << line;
  }
}

TEST(Farewell, TheLineGoesOutWholeWithItsLastBlank) {
  runtime::ResetConsoleForTesting();
  std::string sink;
  runtime::CaptureTerminalForTesting(&sink, {80, 25});
  ShowFarewell();
  // Detaches the capture before the ASSERTs, which may leave the function and end the life of
  // sink.
  runtime::CaptureTerminalForTesting(nullptr);
  runtime::ResetConsoleForTesting();
  const std::string line = std::string(txtFarewell) + "\r\n";
  ASSERT_EQ(txtFarewell.back(), ' ');
  // A shorter sink would make the subtraction below wrap around and substr throw.
  ASSERT_GE(sink.size(), line.size());
  EXPECT_EQ(sink.substr(sink.size() - line.size()), line) << "cleared first, then the line as text";
  EXPECT_NE(sink.find("\x1b[2J"), std::string::npos);
}

}  // namespace
