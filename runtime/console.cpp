#include "runtime/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "runtime/console_session.h"
#include "runtime/cp437.h"
#include "runtime/ctrl_break.h"
#include "runtime/locale_charset.h"
#include "runtime/terminal_io.h"
#include "runtime/text_screen.h"

namespace runtime {

std::uint8_t TextAttr = kNormalAttribute;

namespace {

bool onTextScreen = false;  // false: output still goes straight to the terminal
TextCursor cursor;

// Stream output has changed the terminal unseen by the text screen, so what was shown is forgotten
// on entry; later calls keep it and only changed cells are sent.
void TakeTextScreen() {
  // Whatever the program wrote last still reaches the terminal when it ends without
  // waiting once more.
  static const bool flushAtExit = std::atexit([] { FlushConsole(); }) == 0;
  (void)flushAtExit;
  if (!onTextScreen) ForgetShownTextScreen();
  onTextScreen = true;
}

// The rows overlap as they move up, hence memmove. The new bottom row takes the current TextAttr.
void ScrollUp() {
  TextCells& cells = TextScreen();
  std::memmove(cells.data(), cells.data() + kTextRowBytes, kTextScreenBytes - kTextRowBytes);
  for (int i = kTextScreenBytes - kTextRowBytes; i < kTextScreenBytes; i += 2) {
    cells[static_cast<std::size_t>(i)] = ' ';
    cells[static_cast<std::size_t>(i) + 1] = TextAttr;
  }
}

void LineFeed() {
  if (++cursor.row == kTextRows) {
    ScrollUp();
    cursor.row = kTextRows - 1;
  }
}

void PutOnTextScreen(std::uint8_t c) {
  switch (c) {
    case '\r': cursor.column = 0; return;
    case '\n': LineFeed(); return;
    case '\b':
      if (cursor.column > 0) --cursor.column;
      return;
    case '\a': WriteToTerminal("\a"); return;
    default: break;
  }
  const auto i = static_cast<std::size_t>(cursor.row * kTextRowBytes + 2 * cursor.column);
  TextScreen()[i] = c;
  TextScreen()[i + 1] = TextAttr;
  if (++cursor.column == kTextColumns) {
    cursor.column = 0;
    LineFeed();
  }
}

void PutToTerminal(std::string& out, std::uint8_t c) {
  if (c == '\r' || c == '\n' || c == '\b' || c == '\a') {
    out += static_cast<char>(c);
  } else {
    out += cp437::Shown(c, ProcessLocaleIsUtf8());
  }
}

void PutText(std::string_view text) {
  if (onTextScreen) {
    for (char c : text) PutOnTextScreen(static_cast<std::uint8_t>(c));
    return;
  }
  std::string out;
  for (char c : text) PutToTerminal(out, static_cast<std::uint8_t>(c));
  WriteToTerminal(out);
}

// FlushConsole may take the console modes again after a stop, so it has to come before
// RestoreTerminal.
[[noreturn]] void EndOnBreak() {
  ClearBreak();
  tcflush(STDIN_FILENO, TCIFLUSH);
  PutText("^C\r\n");
  FlushConsole();
  RestoreTerminal();
  std::exit(255);
}

void ActOnBreak() {
  if (BreakPending()) EndOnBreak();
}

}  // namespace

void ClrScr() {
  TakeTextScreen();
  TextCells& cells = TextScreen();
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = ' ';
    cells[i + 1] = TextAttr;
  }
  cursor = {};
}

void GotoXY(int x, int y) {
  if (x < 1 || x > kTextColumns || y < 1 || y > kTextRows) return;
  TakeTextScreen();
  cursor = TextCursor{x - 1, y - 1};
}

int WhereX() { return cursor.column + 1; }
int WhereY() { return cursor.row + 1; }

void Write(char c) { Write(std::string_view(&c, 1)); }

void Write(std::string_view text) {
  ActOnBreak();
  PutText(text);
}

void WriteLn(std::string_view text) {
  ActOnBreak();
  PutText(text);
  PutText("\r\n");
}

void Delay(unsigned ms) {
  FlushConsole();
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += static_cast<time_t>(ms / 1000);
  deadline.tv_nsec += static_cast<long>(ms % 1000) * 1'000'000L;
  // One carry is enough, as both parts are below a second: 1500 ms from 10.7 s gives 11 s + 1.2 s
  // = 12.2 s.
  if (deadline.tv_nsec >= 1'000'000'000L) {
    ++deadline.tv_sec;
    deadline.tv_nsec -= 1'000'000'000L;
  }
  // The deadline is absolute, so sleeping again after a signal does not lengthen the wait.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

bool KeyPressed() {
  RetakeTerminalIfContinued();
  if (BreakPending()) return true;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // A closed input counts as a key too, so a loop waiting for one can end.
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP)) != 0;
}

void FlushConsole() {
  RetakeTerminalIfContinued();
  if (onTextScreen) ShowTextScreen(cursor);
}

void LeaveTextScreen() {
  FlushConsole();
  if (onTextScreen) ReleaseTextScreen();
  onTextScreen = false;
}

void ResetConsoleForTesting() {
  onTextScreen = false;
  cursor = {};
  TextAttr = kNormalAttribute;
  ClearBreak();
  ForgetShownTextScreen();
}

}  // namespace runtime
