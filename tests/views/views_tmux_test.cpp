// End to end in a real terminal: the probe program runs in a private tmux server; its
// window is moved with the mouse and by keyboard, zoomed, the terminal resized, the window
// closed and the program ended, each checked on the screen tmux shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Shell(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Column (in characters, not bytes) of the first `glyph` in a UTF-8 line, or -1.
int ColumnOf(const std::string& line, const std::string& glyph) {
  std::size_t at = line.find(glyph);
  if (at == std::string::npos) return -1;
  int column = 0;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

class ViewsTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    socket_ = "views" + std::to_string(getpid());
    std::string probe = std::string(DRAVLEX_BINARY_DIR) + "/tests/views_probe";
    Tmux("new-session -d -s t -x 80 -y 25 'env TERM=tmux-256color LANG=C.UTF-8 " + probe + "'");
    ASSERT_TRUE(WaitFor([&] { return Corner().first >= 0; })) << Screen();
  }
  void TearDown() override {
    if (!socket_.empty()) Tmux("kill-server");
  }

  std::string Tmux(const std::string& args) {
    return Shell("tmux -L " + socket_ + " -f /dev/null " + args + " 2>/dev/null");
  }
  std::string Screen() { return Tmux("capture-pane -p -t t"); }
  void Keys(const std::string& keys) { Tmux("send-keys -t t " + keys); }
  // An SGR mouse report: button code, 0-based cell, press or release.
  void Mouse(int code, int x, int y, bool press) {
    std::string seq = "\033[<" + std::to_string(code) + ";" + std::to_string(x + 1) + ";" +
                      std::to_string(y + 1) + (press ? "M" : "m");
    std::string hex;
    char b[4];
    for (unsigned char c : seq) {
      std::snprintf(b, sizeof b, "%02x ", c);
      hex += b;
    }
    Tmux("send-keys -t t -H " + hex);
  }
  // Where the active window's top-left corner is: (column, row), or (-1, -1).
  std::pair<int, int> Corner() {
    std::vector<std::string> lines = Lines(Screen());
    for (int y = 0; y < static_cast<int>(lines.size()); ++y) {
      int x = ColumnOf(lines[static_cast<std::size_t>(y)], "╔");
      if (x >= 0) return {x, y};
    }
    return {-1, -1};
  }
  bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    for (int waited = 0; waited < ms; waited += 20) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
  }
  bool CornerAt(int x, int y) {
    return WaitFor([&] { return Corner() == std::pair<int, int>{x, y}; });
  }

  std::string socket_;
};

}  // namespace

TEST_F(ViewsTmux, MoveByMouseAndKeysZoomResizeCloseAndQuit) {
  // Desktop row 3 is screen row 4.
  ASSERT_TRUE(CornerAt(10, 4)) << Screen();
  EXPECT_NE(Screen().find("Probe"), std::string::npos);

  // Drag the title bar 5 right and 4 down.
  Mouse(0, 20, 4, true);
  Mouse(32, 25, 8, true);
  Mouse(0, 25, 8, false);
  ASSERT_TRUE(CornerAt(15, 8)) << Screen();

  // Size/Move from the keyboard: two steps right, then Enter.
  Keys("C-F5");
  Keys("Right");
  Keys("Right");
  Keys("Enter");
  ASSERT_TRUE(CornerAt(17, 8)) << Screen();

  // Zoom fills the desktop: from the row under the menu bar to the one over the status line.
  Keys("F5");
  ASSERT_TRUE(CornerAt(0, 1)) << Screen();
  EXPECT_TRUE(WaitFor([&] { return ColumnOf(Lines(Screen())[23], "╚") == 0; })) << Screen();

  // A larger terminal: the zoomed window grows with the desktop, the status line moves.
  Tmux("resize-window -t t -x 100 -y 30");
  EXPECT_TRUE(WaitFor([&] {
    std::vector<std::string> lines = Lines(Screen());
    return lines.size() >= 30 && lines[29].find("Alt-X Exit") != std::string::npos &&
           ColumnOf(lines[1], "╗") == 99;
  })) << Screen();

  // Alt+F3 closes the window; Alt+X ends the program.
  Keys("M-F3");
  EXPECT_TRUE(WaitFor([&] { return Corner().first < 0 && Screen().find("Probe") == std::string::npos; }))
      << Screen();
  Keys("M-x");
  EXPECT_TRUE(WaitFor([&] { return Tmux("has-session -t t && echo alive").empty(); })) << Screen();
}
