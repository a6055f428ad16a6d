#pragma once
// A program in a pseudo-terminal with the emulator in memory at the other end: what the
// program writes is drawn there, what the emulator answers goes back, and the test types
// the bytes a terminal would send for keys, pastes and clicks.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/vterm_screen.h"

class VtTerminal {
 public:
  // Runs argv (argv[0] a path) in dir with the environment env ("NAME=value" each).
  VtTerminal(int width, int height, const std::vector<std::string>& argv, const std::string& dir,
             const std::vector<std::string>& env = XtermEnvironment());
  ~VtTerminal();
  VtTerminal(const VtTerminal&) = delete;
  VtTerminal& operator=(const VtTerminal&) = delete;

  // The environment of the test with TERM and the locale those of a UTF-8 xterm.
  static std::vector<std::string> XtermEnvironment();

  bool Started() const { return pid_ > 0 && master_ >= 0; }
  // Takes in what the program writes until done holds or the time is up; whether it held.
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
  // PumpUntil the screen shows text on some row.
  bool WaitForText(const std::string& text, int timeoutMs = 5000);
  void Send(std::string_view bytes);
  // A left click (press and release, SGR report) on the cell x, y (from 0).
  void Click(int x, int y);
  // The text as a bracketed paste.
  void Paste(std::string_view text);

  // The terminal switches to its alternate screen when the program asks (before the
  // first Pump); otherwise, as a terminal that ignores the switch, it stays on its main one.
  void UseAlternateScreen() { vt_.UseAlternateScreen(); }
  // The emulator takes the new size, then the program hears of it, as from a terminal.
  void Resize(int width, int height);

  const VtScreen& Screen() const { return vt_; }
  // Every byte the program wrote.
  const std::string& Output() const { return output_; }
  bool Shows(const std::string& text) const;
  std::string ScreenText() const;  // every row, for failure messages
  // The program's exit status once it ended within the time, pumping the while.
  std::optional<int> WaitForExit(int timeoutMs = 5000);

  // The emulator's answers go back at once while answering, else they are held here for
  // the test to send.
  bool answering = true;
  std::string held;

 private:
  bool Reap();

  VtScreen vt_;
  int height_;
  int master_ = -1;
  pid_t pid_ = -1;
  bool hungUp_ = false;
  bool exited_ = false;
  int status_ = 0;
  std::string output_;
};
