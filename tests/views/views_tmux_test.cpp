// End to end in a real terminal: the probe program runs in a private tmux server; its
// window is moved with the mouse and by keyboard, zoomed, the terminal resized, the window
// closed and the program ended, each checked on the screen tmux shows.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tmux_server.h"

namespace {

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
    if (!tmuxtest::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    std::string probe = std::string(DRAVLEX_BINARY_DIR) + "/tests/views_probe";
    tmux_.StartSession(80, 25, {"env TERM=tmux-256color LANG=C.UTF-8 " + probe});
    ASSERT_TRUE(WaitFor([&] { return Corner().first >= 0; })) << Screen();
  }

  std::string Screen() { return tmux_.CaptureText(); }
  void Keys(const std::string& key) { tmux_.SendKey(key); }
  // An SGR mouse report: button code, 0-based cell, press or release.
  void Mouse(int code, int x, int y, bool press) {
    tmux_.SendBytes("\033[<" + std::to_string(code) + ";" + std::to_string(x + 1) + ";" +
                    std::to_string(y + 1) + (press ? "M" : "m"));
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
    return tmuxtest::WaitUntil(done, ms);
  }
  bool CornerAt(int x, int y) {
    return WaitFor([&] { return Corner() == std::pair<int, int>{x, y}; });
  }

  tmuxtest::TmuxServer tmux_{"views"};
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
  tmux_.Resize(100, 30);
  EXPECT_TRUE(WaitFor([&] {
    std::vector<std::string> lines = Lines(Screen());
    return lines.size() >= 30 && lines[29].find("Alt-X Exit") != std::string::npos &&
           ColumnOf(lines[1], "╗") == 99;
  })) << Screen();

  // Alt+F3 closes the window; Alt+X ends the program.
  Keys("M-F3");
  EXPECT_TRUE(WaitFor([&] {
    return Corner().first < 0 && Screen().find("Probe") == std::string::npos;
  })) << Screen();
  Keys("M-x");
  EXPECT_TRUE(WaitFor([&] { return !tmux_.HasSession(); })) << Screen();
}
