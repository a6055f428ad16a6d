#include "tests/intro/tmux_pane.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

std::atomic<int> paneCounter{0};

// The files are named after the process and the pane, so parallel tests keep apart.
std::string PaneFileStem() {
  return "/tmp/klv-e2e-" + std::to_string(getpid()) + "-" + std::to_string(paneCounter++);
}

}  // namespace

TmuxPane::TmuxPane(const std::string& script) : server_("klv-e2e-") {
  const std::string stem = PaneFileStem();
  scriptFile_ = stem + ".sh";
  logFile_ = stem + ".log";
  // The script waits for a line, so that the log is in place before it writes anything.
  std::ofstream(scriptFile_) << "read -r go\n" << script;
  setenv("LANG", "C.UTF-8", 1);
  server_.StartSession(kColumns, kRows, {"bash " + scriptFile_});
  server_.Run({"pipe-pane", "-o", "cat > " + logFile_});
  server_.SendKey("Enter");
}

TmuxPane::~TmuxPane() {
  server_.Kill();
  std::remove(scriptFile_.c_str());
  std::remove(logFile_.c_str());
}

std::string TmuxPane::Log() const {
  std::ifstream in(logFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TmuxPane::SendKeys(const std::string& keys) { server_.SendKey(keys); }

PaneScreen TmuxPane::Capture() { return server_.Capture(); }

std::string TmuxPane::Query(const std::string& format) { return server_.Query(format); }
