#include "tests/e2e_platform/tmux_pane.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 25;
constexpr char kExitMark[] = "exited ";

std::atomic<int> paneCount{0};

std::vector<int> SgrParameters(const std::string& text) {
  std::vector<int> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(';', start);
    values.push_back(std::atoi(text.substr(start, end - start).c_str()));
    if (end == std::string::npos) return values;
    start = end + 1;
  }
}

void ApplySgr(const std::string& text, Cell& pen) {
  const std::vector<int> v = SgrParameters(text);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == 0) pen = Cell{};
    else if (v[i] >= 30 && v[i] <= 37) pen.fg = v[i] - 30;
    else if (v[i] == 39) pen.fg = -1;
    else if (v[i] >= 40 && v[i] <= 47) pen.bg = v[i] - 40;
    else if (v[i] == 49) pen.bg = -1;
    else if (v[i] >= 90 && v[i] <= 97) pen.fg = v[i] - 90 + 8;
    else if (v[i] >= 100 && v[i] <= 107) pen.bg = v[i] - 100 + 8;
    else if ((v[i] == 38 || v[i] == 48) && i + 2 < v.size() && v[i + 1] == 5) {
      (v[i] == 38 ? pen.fg : pen.bg) = v[i + 2];
      i += 2;
    }
  }
}

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
}

// capture-pane -e: text with SGR sequences, rows ended by newlines.
std::vector<std::vector<Cell>> ParseCapture(const std::string& text) {
  std::vector<std::vector<Cell>> rows(1);
  Cell pen;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      rows.emplace_back();
      ++i;
    } else if (text.compare(i, 2, "\x1b[") == 0) {
      const std::size_t end = text.find_first_not_of("0123456789;:", i + 2);
      if (end == std::string::npos) break;
      if (text[end] == 'm') ApplySgr(text.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else if (text[i] == '\x1b') {
      i += 2;
    } else {
      Cell cell = pen;
      const std::size_t n = Utf8Length(static_cast<unsigned char>(text[i]));
      cell.glyph = text.substr(i, n);
      rows.back().push_back(cell);
      i += n;
    }
  }
  rows.resize(kHeight);
  // Trailing blanks in the default colours are left out of a capture.
  for (auto& row : rows) row.resize(kWidth);
  return rows;
}

std::string HexBytes(const std::string& bytes) {
  std::string hex;
  char b[4];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02x", c);
    hex += b;
    hex += ' ';
  }
  return hex;
}

}  // namespace

int TerminalColor(int pc) { return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2); }

bool ShowsAttr(const Cell& cell, int attr) {
  return cell.fg == TerminalColor(attr & 0x0F) && cell.bg == TerminalColor((attr >> 4) & 0x07);
}

const Cell& Screen::At(int x, int y) const {
  return rows_.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
}

std::string Screen::Row(int y) const {
  std::string text;
  for (const Cell& c : rows_.at(static_cast<std::size_t>(y))) text += c.glyph;
  return text;
}

Screen::Place Screen::Find(const std::string& text) const {
  for (int y = 0; y < Height(); ++y) {
    const std::string row = Row(y);
    const std::size_t at = row.find(text);
    if (at == std::string::npos) continue;
    int x = 0;  // cells, not bytes
    for (std::size_t i = 0; i < at; ++i)
      if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++x;
    return {x, y};
  }
  return {};
}

std::string Screen::Text() const {
  std::string text;
  for (int y = 0; y < Height(); ++y) text += Row(y) + "\n";
  return text;
}

TmuxPane::TmuxPane(const std::string& dir, const std::string& command,
                   const std::string& term) {
  socket_ = "pe2e-" + std::to_string(getpid()) + "-" + std::to_string(paneCount++);
  const std::string script = "cd '" + dir + "' && TERM=" + term + " LANG=C.UTF-8 " + command +
                             "; echo " + kExitMark + "$?; exec sleep 600";
  Tmux({"-f", "/dev/null", "new-session", "-d", "-x", std::to_string(kWidth), "-y",
        std::to_string(kHeight), "sh", "-c", script});
}

TmuxPane::~TmuxPane() { Tmux({"kill-server"}); }

void TmuxPane::Key(const std::string& tmuxKeyName) { Tmux({"send-keys", tmuxKeyName}); }

void TmuxPane::Type(const std::string& text) { Tmux({"send-keys", "-l", text}); }

void TmuxPane::SendBytes(const std::string& bytes) {
  std::vector<std::string> args = {"send-keys", "-H"};
  std::string hex = HexBytes(bytes);
  for (std::size_t at = 0; at < hex.size(); at += 3) args.push_back(hex.substr(at, 2));
  Tmux(args);
}

void TmuxPane::Click(int x, int y) {
  const std::string where = std::to_string(x + 1) + ";" + std::to_string(y + 1);
  SendBytes("\x1b[<0;" + where + "M");
  SendBytes("\x1b[<0;" + where + "m");
}

Screen TmuxPane::Capture() { return Screen(ParseCapture(Tmux({"capture-pane", "-p", "-e"}))); }

bool TmuxPane::WaitFor(const std::function<bool(const Screen&)>& test, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!test(Capture())) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool TmuxPane::WaitForText(const std::string& text, int timeoutMs) {
  return WaitFor([&](const Screen& s) { return s.Shows(text); }, timeoutMs);
}

int TmuxPane::WaitForExit(int timeoutMs) {
  int status = -1;
  WaitFor(
      [&](const Screen& s) {
        const Screen::Place p = s.Find(kExitMark);
        if (p.y < 0) return false;
        status = std::atoi(s.Row(p.y).substr(s.Row(p.y).find(kExitMark) + sizeof kExitMark - 1).c_str());
        return true;
      },
      timeoutMs);
  return status;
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
    std::string tmux = "tmux", dashL = "-L";
    argv.push_back(tmux.data());
    argv.push_back(dashL.data());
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
  waitpid(pid, nullptr, 0);
  return out;
}
