// The sequence that hands a copy to the system clipboard, and when it is sent.
#include <gtest/gtest.h>

#include <map>

#include "platform/drivers/system_clipboard.h"

namespace {

TEST(SystemClipboard, TheTextGoesOutInBase64) {
  EXPECT_EQ(SystemClipboardSequence(""), "\x1b]52;c;\x07");
  // One leftover byte after groups of three pads with two equals signs, two leftover bytes with
  // one.
  EXPECT_EQ(SystemClipboardSequence("h"), "\x1b]52;c;aA==\x07");
  EXPECT_EQ(SystemClipboardSequence("hi"), "\x1b]52;c;aGk=\x07");
  EXPECT_EQ(SystemClipboardSequence("hello"), "\x1b]52;c;aGVsbG8=\x07");
  // Nine UTF-8 bytes fill three groups, hence no padding; the newline travels encoded inside w6kK.
  EXPECT_EQ(SystemClipboardSequence("Caf\xC3\xA9\n\xE2\x94\x80"), "\x1b]52;c;Q2Fmw6kK4pSA\x07");
}

TEST(SystemClipboard, TerminfoDecidesUnlessTheSettingSays) {
  auto env = [](const char* value) {
    return [value](const char* name) { return std::string(name) == "DRAVLEX_OSC52" ? value : ""; };
  };
  EXPECT_TRUE(SystemClipboardWanted(true, env("")));
  EXPECT_FALSE(SystemClipboardWanted(false, env("")));
  // The setting wins both ways, against a false and a true first argument.
  EXPECT_TRUE(SystemClipboardWanted(false, env("1")));
  EXPECT_FALSE(SystemClipboardWanted(true, env("0")));
}

}  // namespace
