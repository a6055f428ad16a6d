/*
 * Runs a command through a shell in its own tmux server and turns input, screen reads and waits
 * into calls on that server. The exit status travels separately, through a file the shell writes
 * and WaitForExit polls.
 */
#include "tests/e2e_shell/tmux_session.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

TmuxSession::TmuxSession(const std::string& dir, const std::string& command, int width, int height)
    : server_("dravlex-e2e-"), exitFile_(dir + ".exit-status") {
  // The status file lies beside the directory, so no listing inside it shows the file.
  std::remove(exitFile_.c_str());
  // Assignments at the start of `command` come later and so win: "TERM=dumb prog" runs with dumb.
  // The final sleep keeps the pane open, so the last screen can still be captured after the
  // program ends.
  const std::string script = "cd '" + dir + "' && TERM=xterm-256color LANG=C.UTF-8 " + command +
                             "; echo $? > '" + exitFile_ + "'; exec sleep 600";
  server_.StartSession(width, height, {"sh", "-c", script});
}

TmuxSession::~TmuxSession() {
  // Killed first, as a shell still running could write the status file again after its removal.
  server_.Kill();
  std::remove(exitFile_.c_str());
}

void TmuxSession::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& k : keys) server_.SendKey(k);
}

void TmuxSession::Type(const std::string& text) { server_.SendText(text); }

void TmuxSession::Click(int x, int y) { server_.Click(x, y); }

void TmuxSession::Bytes(const std::string& bytes) { server_.SendBytes(bytes); }

void TmuxSession::Resize(int width, int height) { server_.Resize(width, height); }

void TmuxSession::Press(int x, int y) { server_.Press(x, y); }
void TmuxSession::DragTo(int x, int y) { server_.DragTo(x, y); }
void TmuxSession::Release(int x, int y) { server_.Release(x, y); }

PaneScreen TmuxSession::Capture() { return server_.Capture(); }

bool TmuxSession::WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs) {
  return tmuxtest::WaitUntil([&] { return test(Capture()); }, timeoutMs, 15);
}

bool TmuxSession::WaitForText(const std::string& text, int timeoutMs) {
  return WaitFor([&](const PaneScreen& s) { return s.Shows(text); }, timeoutMs);
}

int TmuxSession::ProgramPid() {
  const std::string shell = Query("#{pane_pid}");
  std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
  int pid = 0;
  // Stays 0 when there is no child to read, as after the shell has become the sleep.
  children >> pid;
  return pid;
}

std::optional<int> TmuxSession::WaitForExit(int timeoutMs) {
  int status = 0;
  const bool ended = tmuxtest::WaitUntil(
      [&] {
        std::ifstream in(exitFile_);
        // The redirection creates the file before echo fills it; an empty one fails to parse and
        // the polling goes on.
        return static_cast<bool>(in >> status);
      },
      timeoutMs, 15);
  if (!ended) return std::nullopt;
  return status;
}
