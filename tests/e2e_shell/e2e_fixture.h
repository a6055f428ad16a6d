#pragma once
// End-to-end runs of the program in tmux, each in a fresh directory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/e2e_shell/tmux_session.h"
#include "tests/support/scratch_dir.h"

class ShellE2E : public ::testing::Test {
 protected:
  // Starts the program (programPath) with these arguments (a shell command line's words). A
  // session before it ends first: its exit-status file is the same one.
  void Launch(const std::string& args = "", int width = 80, int height = 25) {
    session_.reset();
    session_ = std::make_unique<TmuxSession>(
        dir.Path(), "SHELL=/bin/sh " + programPath + (args.empty() ? "" : " " + args), width,
        height);
  }
  // Starts a shell command line of the test's own (Program() names the program).
  void LaunchCommand(const std::string& commandLine, int width = 80, int height = 25) {
    session_.reset();
    session_ =
        std::make_unique<TmuxSession>(dir.Path(), "SHELL=/bin/sh " + commandLine, width, height);
  }
  static std::string Program() { return std::string(DRAVLEX_BINARY_DIR) + "/dravlex"; }

  TmuxSession& Pane() { return *session_; }
  // Waits for test to hold of a capture; on failure `missed` and the screen go into the
  // report.
  ::testing::AssertionResult Until(const std::function<bool(const PaneScreen&)>& test,
                                   const std::string& missed = "never seen", int timeoutMs = 5000) {
    if (session_->WaitFor(test, timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << missed << " on\n" << session_->Capture().Text();
  }
  ::testing::AssertionResult Shows(const std::string& text, int timeoutMs = 5000) {
    return Until([&](const PaneScreen& s) { return s.Shows(text); },
                 "\"" + text + "\" never showed", timeoutMs);
  }
  ::testing::AssertionResult Gone(const std::string& text, int timeoutMs = 5000) {
    return Until([&](const PaneScreen& s) { return !s.Shows(text); }, "\"" + text + "\" stayed",
                 timeoutMs);
  }
  // Waits for a message box of the standard size and place (40 x 9, centred on the 80 x 23
  // desktop) to show text, which may be wrapped over its lines.
  ::testing::AssertionResult ShowsMessage(std::string text, int timeoutMs = 5000) {
    std::erase(text, ' ');
    return Until(
        [&](const PaneScreen& s) {
          return s.Squeezed(21, 9, 59, 16).find(text) != std::string::npos;
        },
        "no message box said \"" + text + "\"", timeoutMs);
  }
  // The desktop is up: the status line is drawn.
  void WaitForDesktop() { ASSERT_TRUE(Shows("Alt-X Exit")); }
  // Alt+X, and the program ends with the farewell line and status 0.
  void QuitCleanly() {
    Pane().Keys({"M-x"});
    ASSERT_EQ(Pane().WaitForExit(), 0);
  }

  ScratchDir dir;
  // The build's program, unless a test runs a copy of it from elsewhere.
  std::string programPath = Program();

 private:
  std::unique_ptr<TmuxSession> session_;
};

// The cell's colours as the terminal shows a PC attribute.
inline bool HasAttr(const PaneCell& c, int attr) {
  return c.fg == AnsiOfPc(attr & 0x0F) && c.bg == AnsiOfPc((attr >> 4) & 0x07);
}
