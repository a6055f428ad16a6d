#include "tests/e2e_shell/tmux_session.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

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
                         int height)
    : server_("dravlex-e2e-"), exitFile_(dir + ".exit-status") {
  // The status file lies beside the directory, so no listing inside it shows the file.
  std::remove(exitFile_.c_str());
  const std::string script = "cd '" + dir + "' && TERM=xterm-256color LANG=C.UTF-8 " + command +
                             "; echo $? > '" + exitFile_ + "'; exec sleep 600";
  server_.StartSession(width, height, {"sh", "-c", script});
}

TmuxSession::~TmuxSession() {
  server_.Kill();
  std::remove(exitFile_.c_str());
}

void TmuxSession::Keys(std::initializer_list<std::string> keys) {
  for (const std::string& k : keys) server_.SendKey(k);
}

void TmuxSession::Type(const std::string& text) { server_.SendText(text); }

void TmuxSession::Click(int x, int y) { server_.Click(x, y); }

void TmuxSession::Resize(int width, int height) { server_.Resize(width, height); }

void TmuxSession::Press(int x, int y) { server_.Press(x, y); }
void TmuxSession::DragTo(int x, int y) { server_.DragTo(x, y); }
void TmuxSession::Release(int x, int y) { server_.Release(x, y); }

PaneScreen TmuxSession::Capture() {
  int width = 80, height = 25;
  std::sscanf(server_.Query("#{pane_width} #{pane_height}").c_str(), "%d %d", &width, &height);
  return PaneScreen(tmuxtest::ParseCapture(server_.CaptureWithAttributes(), width, height), width);
}

bool TmuxSession::WaitFor(const std::function<bool(const PaneScreen&)>& test, int timeoutMs) {
  return tmuxtest::WaitUntil([&] { return test(Capture()); }, timeoutMs, 15);
}

bool TmuxSession::WaitForText(const std::string& text, int timeoutMs) {
  return WaitFor([&](const PaneScreen& s) { return s.Shows(text); }, timeoutMs);
}

std::optional<int> TmuxSession::WaitForExit(int timeoutMs) {
  int status = 0;
  const bool ended = tmuxtest::WaitUntil(
      [&] {
        std::ifstream in(exitFile_);
        return static_cast<bool>(in >> status);
      },
      timeoutMs, 15);
  if (!ended) return std::nullopt;
  return status;
}
