#include "runtime/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, EscapesWhatATerminalWouldTakeAsACommandAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain name.txt", "plain name.txt"},
      {"\x1b]0;owned\x07.txt", "\\e]0;owned\\x07.txt"},  // would set the title
      {"a\x1b[2Jb", "a\\e[2Jb"},                         // would clear the screen
      {"two\nlines\tand\rreturn", "two\\nlines\\tand\\x0dreturn"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\u009b2J"},                                             // C1 CSI in UTF-8
      {"caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80"},  // UTF-8 stays as it is
      {"bad\xff\xc3", "bad\\xff\\xc3"},                          // invalid, and cut off at the end
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                       // a surrogate is no character
      {std::string("nul\0end", 7), "nul\\x00end"},
  };
  for (const Case& c : cases) EXPECT_EQ(runtime::PrintableText(c.text), c.shown) << c.shown;
}

TEST(PrintableText, KeepsLineBreaksOnlyWhenAsked) {
  EXPECT_EQ(runtime::PrintableText("usage\n  \x1b[31mx\n", true), "usage\n  \\e[31mx\n");
  EXPECT_EQ(runtime::PrintableText("usage\n", false), "usage\\n");
}

}  // namespace
