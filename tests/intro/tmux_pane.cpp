#include "tests/intro/tmux_pane.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::atomic<int> paneCounter{0};

constexpr int kColumns = 80;
constexpr int kRows = 25;

// Applies one SGR sequence's parameters ("97;40", "0", "") to the pen.
void ApplySgr(const std::string& params, PaneCell& pen) {
  std::vector<int> values;
  std::size_t start = 0;
  while (start <= params.size()) {
    const std::size_t end = std::min(params.find(';', start), params.size());
    values.push_back(end > start ? std::atoi(params.substr(start, end - start).c_str()) : 0);
    start = end + 1;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    if (v == 0) pen = PaneCell{};
    else if (v == 5) pen.blink = true;
    else if (v == 25) pen.blink = false;
    else if (v >= 30 && v <= 37) pen.fg = v - 30;
    else if (v == 39) pen.fg = -1;
    else if (v >= 40 && v <= 47) pen.bg = v - 40;
    else if (v == 49) pen.bg = -1;
    else if (v >= 90 && v <= 97) pen.fg = v - 90 + 8;
    else if (v >= 100 && v <= 107) pen.bg = v - 100 + 8;
    else if ((v == 38 || v == 48) && i + 2 < values.size() && values[i + 1] == 5) {
      (v == 38 ? pen.fg : pen.bg) = values[i + 2];
      i += 2;
    }
  }
}

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
}

PaneRows ParseCapture(const std::string& text) {
  PaneRows rows;
  PaneCell pen;
  std::vector<PaneCell> row;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      row.resize(kColumns);
      rows.push_back(std::move(row));
      row.clear();
      ++i;
    } else if (c == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      const std::size_t end = text.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
      if (end == std::string::npos) break;
      if (text[end] == 'm') ApplySgr(text.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else {
      PaneCell cell = pen;
      const std::size_t n = Utf8Length(static_cast<unsigned char>(c));
      cell.glyph = text.substr(i, n);
      row.push_back(cell);
      i += n;
    }
  }
  rows.resize(kRows, std::vector<PaneCell>(kColumns));
  return rows;
}

}  // namespace

TmuxPane::TmuxPane(const std::string& script) {
  socket_ = "klv-e2e-" + std::to_string(getpid()) + "-" + std::to_string(paneCounter++);
  scriptFile_ = "/tmp/" + socket_ + ".sh";
  logFile_ = "/tmp/" + socket_ + ".log";
  // The script waits for a line, so that the log is in place before it writes anything.
  std::ofstream(scriptFile_) << "read -r go\n" << script;
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("TMUX");
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(kColumns), "-y", std::to_string(kRows),
        "bash " + scriptFile_});
  Tmux({"pipe-pane", "-o", "cat > " + logFile_});
  Tmux({"send-keys", "Enter"});
}

TmuxPane::~TmuxPane() {
  Tmux({"kill-server"});
  std::remove(scriptFile_.c_str());
  std::remove(logFile_.c_str());
}

std::string TmuxPane::Log() const {
  std::ifstream in(logFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TmuxPane::SendKeys(const std::string& keys) { Tmux({"send-keys", keys}); }

PaneRows TmuxPane::Capture() { return ParseCapture(Tmux({"capture-pane", "-p", "-e"})); }

std::string TmuxPane::Query(const std::string& format) {
  std::string out = Tmux({"display-message", "-p", format});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string TmuxPane::Tmux(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    std::string tmux = "tmux", l = "-L";
    argv.push_back(tmux.data());
    argv.push_back(l.data());
    argv.push_back(socket_.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp("tmux", argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return out;
}

std::string RowText(const PaneRows& rows, int r, int first, int count) {
  std::string text;
  for (int c = first; c < first + count && c < kColumns; ++c) text += rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].glyph;
  return text;
}
