/*
 * Checks FormatStr by comparing whole output strings, from tables of cases and a few single calls.
 * The cases cover padding, jumps between arguments, and what is printed when an argument is absent
 * or of the wrong kind. Both ways of passing arguments are used: directly in the call, and as a
 * pointer with a count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/format_str.h"

namespace {

// Each %0# moves back to argument 0, so a single code is printed as character, decimal and hex.
constexpr const char* kCharInfo = "  Char: %c Decimal: %0#%3d Hex: %0#%02x  ";

TEST(FormatStr, CharacterInformationLine) {
  struct Case {
    // Code 0 puts a zero byte in the line, so its expected string is built with an explicit length
    // of 32.
    int code;
    std::string expected;
  } cases[] = {
      {65, "  Char: A Decimal:  65 Hex: 41  "},
      {255, "  Char: \xFF Decimal: 255 Hex: FF  "},
      {0, std::string("  Char: \0 Decimal:   0 Hex: 00  ", 32)},
      {9, "  Char: \t Decimal:   9 Hex: 09  "},
      {171, "  Char: \xAB Decimal: 171 Hex: AB  "},
  };
  for (const auto& c : cases) {
    const std::string line = FormatStr(kCharInfo, c.code);
    EXPECT_EQ(line, c.expected) << c.code;
    EXPECT_EQ(line.size(), 32u) << c.code;
  }
}

TEST(FormatStr, Conversions) {
  const std::string name = "/home/ann/A.TXT";
  struct Case {
    // Formatted while the table is built; the loop below only compares. A width pads but never
    // cuts, so %2s prints "long" whole, and %c keeps the low byte, so 0x141 prints as A.
    std::string result;
    std::string expected;
  } cases[] = {
      {FormatStr("Error reading file %s.", name), "Error reading file /home/ann/A.TXT."},
      {FormatStr("%s has been modified. Save?", std::string_view("B")),
       "B has been modified. Save?"},
      {FormatStr("[%6s][%-6s][%2s]", "ab", "ab", "long"), "[    ab][ab    ][long]"},
      {FormatStr("[%d][%5d][%05d][%-5d]", -42, 42, -42, 7), "[-42][   42][-0042][7    ]"},
      {FormatStr("[%x][%04x][%x]", 255, 10, -1), "[FF][000A][FFFFFFFF]"},
      {FormatStr("[%c][%3c]", 'x', 0x141), "[x][  A]"},
      {FormatStr("%1#%d %0#%d", 10, 20), "20 10"},
      {FormatStr("100%% sure, 100%"), "100% sure, 100%"},
      {FormatStr("%q and %-z"), "%q and %-z"},
      {FormatStr("no args: [%d][%3s]"), "no args: [][   ]"},
      {FormatStr("[%d][%s]", "text", 5), "[][]"},
      {FormatStr("%d", std::int64_t{-9223372036854775807LL - 1}), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected);
}

TEST(FormatStr, ArgumentArrayAndWidthLimit) {
  const std::vector<TFormatArg> args{TFormatArg(3), TFormatArg("x")};
  // The third conversion finds no argument left and prints nothing.
  EXPECT_EQ(FormatStr("%d%s%d", args.data(), args.size()), "3x");
  EXPECT_EQ(FormatStr("%99999d", 1).size(), 255u);
  EXPECT_EQ(FormatStr("%9#%d", 1), "");  // pointer moved past the last argument
}

}  // namespace
