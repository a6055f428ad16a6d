// A tiny full-screen program on the terminal backend for the terminal tests: it shows its
// size, the last key (and how many came) and paste, the editing functions it found in
// terminfo and a framed text row, and reacts to a few keys (q quits, c crashes, s runs a
// shell command the way the shell escape does; i, x and e type at, delete from and cut
// short the framed text; p draws a row of shade across the screen, or takes it away; u
// shows a row of UTF-8 text and steps the cursor along it). The
// editing letters gain g once the terminal has shown that it repeats any glyph.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/core/draw_buffer.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/terminal_backend.h"
#include "runtime/grapheme.h"
#include "runtime/utf8_text.h"

namespace {

std::string lastKey = "KEY none";
int keysSeen = 0;  // so that a key no one typed shows
std::string lastPaste = "PASTE none";
std::string editing = "EDIT ";
std::string framedText = "The quick brown fox jumps over the lazy dog";
constexpr int kFrameWidth = 40;
int firstLine = 0;  // the first line the scrolling window shows
constexpr int kScrollTop = 8, kScrollRows = 10;
bool shadeRow = false;
constexpr int kShadeRow = 20;
const TTerminalBackend* terminal = nullptr;
// A row of UTF-8 text (u shows it and steps the cursor one character on, round to the start).
const std::string kUtf8Text = "It\u2019s \u2014 5 \u20AC \u4E2D\u6587 \U0001F600 Cafe\u0301!";
constexpr int kUtf8Row = 22;
int utf8Step = -1;  // the characters the cursor stands after; -1 while the row is not shown

void Put(int x, int y, const std::string& text, std::uint8_t attr) {
  if (y >= ScreenHeight) return;
  for (std::size_t i = 0; i < text.size() && x + static_cast<int>(i) < ScreenWidth; ++i)
    ScreenBuffer.At(x + static_cast<int>(i), y) = {static_cast<std::uint8_t>(text[i]), attr};
}

// Lines that differ all along, so that moving them is cheaper than rewriting them.
std::string ScrolledLine(int n) {
  std::string line = "line " + std::to_string(n);
  for (int i = 0; i < n % 5 + 2; ++i) line += i % 2 ? " scroll" : " region" + std::to_string(n);
  line.resize(kFrameWidth, ' ');
  return line;
}

void Draw() {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) ScreenBuffer.At(x, y) = {' ', 0x1F};
  Put(0, 0, "PROBE " + std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight), 0x1E);
  Put(0, 1, "\xC9\xCD\xBB\xB0\xB1\xB2\x01\x1A", 0x1F);
  Put(0, 2, lastKey, 0x1F);
  Put(0, 3, lastPaste, 0x1F);
  Put(0, 4, editing + (terminal->RepeatsAnyGlyph() ? "g" : ""), 0x1F);
  // A window's text row between its frame lines, the desktop beyond it.
  Put(0, 5, "\xBA", 0x1F);
  Put(1, 5, framedText.substr(0, kFrameWidth), 0x1E);
  Put(kFrameWidth + 1, 5, "\xBA", 0x1F);
  Put(kFrameWidth + 2, 5, std::string(static_cast<std::size_t>(ScreenWidth), '\xB0'), 0x71);
  // Runs of one glyph clear of the right margin: a frame line, a shade, dashes.
  Put(0, 6, "\xC9" + std::string(30, '\xCD') + "\xBB" + std::string(20, '\xB0') + "-----", 0x1F);
  // A window whose lines scroll between its frame, the desktop beside it and a status row
  // below it that must stay where they are.
  for (int i = 0; i < kScrollRows; ++i) {
    std::string line = ScrolledLine(firstLine + i);
    Put(0, kScrollTop + i, "\xBA" + line + "\xBA", 0x1E);
    Put(kFrameWidth + 2, kScrollTop + i, std::string(10, '\xB0'), 0x71);
  }
  Put(0, kScrollTop + kScrollRows, "STATUS " + std::to_string(firstLine), 0x70);
  if (shadeRow) Put(0, kShadeRow, std::string(static_cast<std::size_t>(ScreenWidth), '\xB0'), 0x71);
  TPoint cursor{0, 7};
  if (utf8Step >= 0 && kUtf8Row < ScreenHeight) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', 0x1F, ScreenWidth);
    b.MoveUtf8(0, kUtf8Text, 0x1E, ScreenWidth);
    std::copy(b.Data(), b.Data() + ScreenWidth, ScreenBuffer.Row(kUtf8Row));
    std::size_t end = 0;
    for (int i = 0; i < utf8Step; ++i) end = grapheme::ClusterEnd(kUtf8Text, end);
    cursor = {grapheme::TextWidth(kUtf8Text.substr(0, end)), kUtf8Row};
  }
  SetCursor(cursor, true, false);
  UpdateScreen();
}

void OnKey(const TEvent& e, const char* shellMarker) {
  char buf[48];
  if (e.what == evPaste) {
    // The probe shows what a view holding code page 437 takes.
    lastPaste = "PASTE ";
    for (char c : utf8_text::ToCp437Substituted(e.paste)) lastPaste += c == '\n' ? '|' : c;
    return;
  }
  std::snprintf(buf, sizeof buf, "KEY %04X %02X #%d", e.keyDown.keyCode, e.keyDown.shiftState,
                ++keysSeen);
  lastKey = buf;
  switch (e.keyDown.charCode()) {
    case 'q': DoneDrivers(); std::exit(0);
    case 'c': raise(SIGSEGV); break;
    case 'i': framedText.insert(0, 1, 'X'); break;
    case 'x': framedText.erase(0, 1); break;
    case 'e': framedText.resize(std::min<std::size_t>(framedText.size(), 3)); break;
    case 'j': firstLine += 1; break;
    case 'k': firstLine -= 1; break;
    case 'J': firstLine += 3; break;
    case 'p': shadeRow = !shadeRow; break;
    case 'u': {
      int clusters = 0;
      for (std::size_t at = 0; at < kUtf8Text.size(); at = grapheme::ClusterEnd(kUtf8Text, at))
        ++clusters;
      utf8Step = (utf8Step + 1) % (clusters + 1);
      break;
    }
    case 's': {
      SuspendDrivers();
      std::string cmd =
          std::string("echo IN-SHELL; while [ ! -e ") + shellMarker + " ]; do sleep 0.05; done";
      int rc = std::system(cmd.c_str());
      (void)rc;
      ResumeDrivers();
      break;
    }
    default: break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: terminal_probe PIDFILE SHELLMARKER [banner]\n");
    return 2;
  }
  // "banner": two lines first, and the terminal taken below them after a pause, as the
  // desktop starts.
  const bool banner = argc > 3 && std::string(argv[3]) == "banner";
  if (banner) {
    std::fputs("BANNER ONE\nBANNER TWO\n", stdout);
    std::fflush(stdout);
  }
  std::unique_ptr<TTerminalBackend> terminalBackend = MakeTerminalBackend(banner);
  if (!terminalBackend) return 1;
  if (banner) terminalBackend->Hold(300);
  std::unique_ptr<TBackend> backend = std::move(terminalBackend);
  if (FILE* f = std::fopen(argv[1], "w")) {
    std::fprintf(f, "%d\n", static_cast<int>(getpid()));
    std::fclose(f);
  }
  terminal = static_cast<const TTerminalBackend*>(backend.get());
  const TTerminalCaps& caps = terminal->Caps();
  for (auto [on, letter] : {std::pair{caps.insertChars, 'i'},
                            {caps.deleteChars, 'd'},
                            {caps.eraseChars, 'e'},
                            {caps.backColorErase, 'b'},
                            {caps.repeatChar, 'r'},
                            {caps.insertLines && caps.deleteLines, 'l'}})
    if (on) editing += letter;
  InitDrivers(std::move(backend));
  Draw();
  for (;;) {
    WaitForEvents(-1);
    TPoint size;
    TakeResize(size);
    TEvent e;
    while (GetKeyEvent(e)) OnKey(e, argv[2]);
    while (GetMouseEvent(e)) {
    }
    Draw();
  }
}
