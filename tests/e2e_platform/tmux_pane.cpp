#include "tests/e2e_platform/tmux_pane.h"

#include <cstdlib>

namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 25;
constexpr char kExitMark[] = "exited ";

}  // namespace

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
                   const std::string& term)
    : server_("pe2e-") {
  const std::string script = "cd '" + dir + "' && TERM=" + term + " LANG=C.UTF-8 " + command +
                             "; echo " + kExitMark + "$?; exec sleep 600";
  server_.StartSession(kWidth, kHeight, {"sh", "-c", script});
}

void TmuxPane::Key(const std::string& tmuxKeyName) { server_.SendKey(tmuxKeyName); }

void TmuxPane::Type(const std::string& text) { server_.SendText(text); }

void TmuxPane::Click(int x, int y) { server_.Click(x, y); }

Screen TmuxPane::Capture() {
  return Screen(tmuxtest::ParseCapture(server_.CaptureWithAttributes(), kWidth, kHeight));
}

bool TmuxPane::WaitFor(const std::function<bool(const Screen&)>& test, int timeoutMs) {
  return tmuxtest::WaitUntil([&] { return test(Capture()); }, timeoutMs);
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
