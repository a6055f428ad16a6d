#include "tests/e2e_shell/tmux_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

std::atomic<int> sessionCounter{0};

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

std::vector<std::vector<PaneCell>> ParseCapture(const std::string& text, int width, int height) {
  std::vector<std::vector<PaneCell>> rows;
  PaneCell pen;
  std::vector<PaneCell> row;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      row.resize(static_cast<std::size_t>(width));
      rows.push_back(std::move(row));
      row.clear();
      ++i;
    } else if (c == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      const std::size_t end = text.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
      if (end == std::string::npos) break;
      if (text[end] == 'm') ApplySgr(text.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else if (c == '\x1b') {
      i += 2;  // a character-set switch or the like: not a cell
    } else {
      PaneCell cell = pen;
      const std::size_t n = Utf8Length(static_cast<unsigned char>(c));
      cell.glyph = text.substr(i, n);
      row.push_back(cell);
      i += n;
    }
  }
  rows.resize(static_cast<std::size_t>(height), std::vector<PaneCell>(static_cast<std::size_t>(width)));
  for (auto& r : rows) r.resize(static_cast<std::size_t>(width));
  return rows;
}

}  // namespace

int AnsiOfPc(int pc) { return (pc & 8) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

PaneScreen::PaneScreen(std::vector<std::vector<PaneCell>> rows, int width)
    : rows_(std::move(rows)), width_(width) {}

const PaneCell& PaneScreen::At(int x, int y) const {
  return rows_.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
}

std::string PaneScreen::Row(int y, int x, int count) const {
  if (y < 0 || y >= Height()) return {};
  if (count < 0) count = width_ - x;
  std::string text;
  for (int c = x; c < x + count && c < width_; ++c) text += At(c, y).glyph;
  return text;
}

int PaneScreen::RowOf(const std::string& text) const {
  for (int y = 0; y < Height(); ++y)
    if (Row(y).find(text) != std::string::npos) return y;
  return -1;
}

int PaneScreen::ColumnOf(const std::string& text, int row) const {
  // Columns count cells, not bytes: walk the cells.
  for (int x = 0; x < width_; ++x)
    if (Row(row, x).rfind(text, 0) == 0) return x;
  return -1;
}

std::string PaneScreen::Squeezed(int left, int top, int right, int bottom) const {
  std::string text;
  for (int y = top; y < bottom; ++y) text += Row(y, left, right - left);
  std::erase(text, ' ');
  return text;
}

std::string PaneScreen::Dump() const {
  std::string s;
  for (int y = 0; y < Height(); ++y) s += Row(y) + "\n";
  return s;
}

TmuxSession::TmuxSession(const std::string& dir, const std::string& command, int width,
                         int height) {
  socket_ = "dravlex-e2e-" + std::to_string(getpid()) + "-" + std::to_string(sessionCounter++);
  exitFile_ = dir + ".exit-status";  // beside the directory, so no listing shows it
  std::remove(exitFile_.c_str());
  unsetenv("TMUX");
  const std::string script = "cd '" + dir + "' && TERM=xterm-256color LANG=C.UTF-8 " + command +
                             "; echo $? > '" + exitFile_ + "'; exec sleep 600";
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(width), "-y",
        std::to_string(height), "sh", "-c", script});
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  std::remove(exitFile_.c_str());
}

void TmuxSession::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& k : keys) Tmux({"send-keys", k});
}

void TmuxSession::Type(const std::string& text) { Tmux({"send-keys", "-l", text}); }

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
}

PaneScreen TmuxSession::Capture() {
  const std::string size = Tmux({"display-message", "-p", "#{pane_width} #{pane_height}"});
  int width = 80, height = 25;
  std::sscanf(size.c_str(), "%d %d", &width, &height);
  return PaneScreen(ParseCapture(Tmux({"capture-pane", "-p", "-e"}), width, height), width);
}

bool TmuxSession::WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    if (test(Capture())) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
}

bool TmuxSession::WaitForText(const std::string& text, int timeoutMs) {
  return WaitFor([&](const PaneScreen& s) { return s.Shows(text); }, timeoutMs);
}

std::optional<int> TmuxSession::WaitForExit(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() <= deadline) {
    std::ifstream in(exitFile_);
    int status = 0;
    if (in >> status) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  return std::nullopt;
}

std::string TmuxSession::Tmux(const std::vector<std::string>& args) {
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
