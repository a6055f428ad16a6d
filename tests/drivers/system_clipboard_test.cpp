// The sequence that hands a copy to the system clipboard, and when it is sent.
#include <gtest/gtest.h>

#include <map>

#include "platform/drivers/system_clipboard.h"

namespace {

TEST(SystemClipboard, TheTextGoesOutInBase64) {
  // An empty text still gives a whole sequence, with nothing between the last semicolon and the
  // closing BEL.
  EXPECT_EQ(SystemClipboardSequence(""), "\x1b]52;c;\x07");
  // One, two and five bytes leave an incomplete last group of three, so padding of two, one and
  // one "=" is covered.
  EXPECT_EQ(SystemClipboardSequence("h"), "\x1b]52;c;aA==\x07");
  EXPECT_EQ(SystemClipboardSequence("hi"), "\x1b]52;c;aGk=\x07");
  EXPECT_EQ(SystemClipboardSequence("hello"), "\x1b]52;c;aGVsbG8=\x07");
  // The UTF-8 bytes and the newline are encoded as they are: nine bytes make three full groups, C3
  // A9 0A giving "w6kK", so no padding follows.
  EXPECT_EQ(SystemClipboardSequence("Caf\xC3\xA9\n\xE2\x94\x80"), "\x1b]52;c;Q2Fmw6kK4pSA\x07");
}

TEST(SystemClipboard, TerminfoDecidesUnlessTheSettingSays) {
  auto env = [](const char* value) {
    // Any other variable reads as empty, so nothing in the environment hints at a terminal.
    return [value](const char* name) { return std::string(name) == "DRAVLEX_OSC52" ? value : ""; };
  };
  EXPECT_TRUE(SystemClipboardWanted(true, env("")));
  EXPECT_FALSE(SystemClipboardWanted(false, env("")));
  // The setting wins both ways: "1" sends against a terminfo no, "0" holds back against a yes.
  EXPECT_TRUE(SystemClipboardWanted(false, env("1")));
  EXPECT_FALSE(SystemClipboardWanted(true, env("0")));
}

// By default where the terminal takes the sequence or reads it through; never where it
// would show as text (the Linux console, screen, a terminal not known to take it).
TEST(SystemClipboard, SentByDefaultOnlyWhereTheTerminalTakesIt) {
  struct Case {
    // Each case needs a TERM entry, since the failure message reads it with at(), which throws on
    // a missing key.
    std::map<std::string, std::string> vars;
    bool sent;
  };
  // XTERM_VERSION can be inherited by a program started inside xterm: it counts under TERM=xterm,
  // but not under rxvt or screen.
  const Case cases[] = {
      {{{"TERM", "xterm-kitty"}}, true},
      {{{"TERM", "alacritty"}}, true},
      {{{"TERM", "xterm-256color"}, {"ALACRITTY_WINDOW_ID", "1"}}, true},
      {{{"TERM", "foot"}}, true},
      {{{"TERM", "foot-extra"}}, true},
      {{{"TERM", "xterm-256color"}, {"WEZTERM_PANE", "0"}}, true},
      {{{"TERM", "st-256color"}}, true},
      {{{"TERM", "xterm"}, {"XTERM_VERSION", "XTerm(379)"}}, true},
      {{{"TERM", "tmux-256color"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}, true},
      {{{"TERM", "screen"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}, true},
      {{{"TERM", "linux"}}, false},
      {{{"TERM", "screen.xterm-256color"}, {"STY", "1.pts-0"}, {"XTERM_VERSION", "XTerm(379)"}},
       false},
      {{{"TERM", "xterm-256color"}}, false},
      {{{"TERM", "rxvt-unicode-256color"}, {"XTERM_VERSION", "XTerm(379)"}}, false},
      {{{"TERM", "stterm"}}, false},
      {{{"TERM", "xterm-kitty"}, {"DRAVLEX_OSC52", "0"}}, false},
      {{{"TERM", "linux"}, {"DRAVLEX_OSC52", "1"}}, true},
  };
  for (const Case& c : cases) {
    auto env = [&c](const char* name) {
      auto it = c.vars.find(name);
      return it == c.vars.end() ? std::string() : it->second;
    };
    // Terminfo is passed as false, so a true result comes from the variables alone.
    EXPECT_EQ(SystemClipboardWanted(false, env), c.sent) << c.vars.at("TERM");
  }
}

}  // namespace
