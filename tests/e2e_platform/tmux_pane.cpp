/*
 * Runs a command in a tmux pane through a shell script that prints the exit status afterwards, so
 * that waiting for text and waiting for the end both come down to polling captures of the screen.
 */
#include "tests/e2e_platform/tmux_pane.h"

#include <cstdlib>

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 25;
constexpr char kExitMark[] = "exited ";

}  // namespace

TmuxPane::TmuxPane(const std::string& dir, const std::string& command, const std::string& term)
    : server_("pe2e-") {
  // The closing sleep keeps the pane's shell alive, so the status line stays readable. dir sits in
  // single quotes and must not contain one.
  const std::string script = "cd '" + dir + "' && TERM=" + term + " LANG=C.UTF-8 " + command +
                             "; echo " + kExitMark + "$?; exec sleep 600";
  server_.StartSession(kWidth, kHeight, {"sh", "-c", script});
}

void TmuxPane::Key(const std::string& tmuxKeyName) { server_.SendKey(tmuxKeyName); }

void TmuxPane::Type(const std::string& text) { server_.SendText(text); }

void TmuxPane::Click(int x, int y) { server_.Click(x, y); }

PaneScreen TmuxPane::Capture() { return server_.Capture(); }

bool TmuxPane::WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs) {
  return tmuxtest::WaitUntil([&] { return test(Capture()); }, timeoutMs);
}

bool TmuxPane::WaitForText(const std::string& text, int timeoutMs) {
  return WaitFor([&](const PaneScreen& s) { return s.Shows(text); }, timeoutMs);
}

int TmuxPane::WaitForExit(int timeoutMs) {
  int status = -1;
  WaitFor(
      [&](const PaneScreen& s) {
        const PaneScreen::Place p = s.Find(kExitMark);
        if (p.y < 0) return false;
        // sizeof counts the terminating NUL, hence the - 1: "exited 3" is cut at 8 - 1 = 7,
        // leaving "3", and atoi stops at any blanks after it.
        status =
            std::atoi(s.Row(p.y).substr(s.Row(p.y).find(kExitMark) + sizeof kExitMark - 1).c_str());
        return true;
      },
      timeoutMs);
  return status;
}
