// The calculator's key logic: key sequences and the display (sign and digits) they leave.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "accessories/calculator/calc_state.h"
#include "tests/support/test_names.h"

namespace {

// Feeds key sequences to a bare calculator state, with no window or events, and compares the text
// it would display. Each sequence starts from a fresh state, and the sign character is put in
// front of the digits, so the expected text of a positive number begins with a blank. Separate
// tests follow the entry state, pending operator and accumulator, which the display does not
// reveal, and the longest number that fits.
struct KeyCase {
  const char* name;
  std::string keys;
  std::string shown;  // SignChar, then Digits
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw contents.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

std::string Shown(const TCalcState& c) { return std::string(1, c.SignChar) + c.Digits; }

TCalcState After(const std::string& keys) {
  TCalcState c;
  for (char k : keys) c.ApplyKey(k);
  return c;
}

// These must stay above kCases, which joins them into its keys: objects in one source file are
// initialised in the order they are defined.
const std::string kBack = "\x08";
const std::string kArrow = "\x1B";
const std::string kPlusMinus = "\xF1";
// Parentheses select the count-and-character constructor; braces would make a string of two
// characters.
const std::string kFifteenNines(15, '9');

// There is no operator precedence: 2+3*4= is (2+3)*4 = 20. After + or - a percentage is taken of
// the left side, so 200+5% adds 10, while after * or / it is a plain fraction, so 200/5% is
// 200/0.05 = 4000.
const KeyCase kCases[] = {
    {"fresh", "", " 0"},
    {"chains left to right", "2+3*4=", " 20"},
    {"shows each intermediate result", "2*3+", " 6"},
    {"Enter ends a chain like =", "2+3\r", " 5"},
    {"a first operator takes 0 as its left side", "-5=", "-5"},
    {"division by zero", "1/0=", " Error"},
    {"error ignores digits, operators and sign", "1/0=5+7._" + kBack, " Error"},
    {"lower-case c clears the error", "1/0=c", " 0"},
    {"upper-case C clears, and a new chain works", "1/0=C2+2=", " 4"},
    {"percent of a sum", "200+5%", " 210"},
    {"percent of a difference", "200-5%", " 190"},
    {"percent in a product", "200*5%", " 10"},
    {"percent in a quotient", "200/5%", " 4000"},
    {"percent on a fresh calculator", "5%", " 5"},
    {"ten thirds", "10/3=", " 3.3333333333"},
    {"a hundred sevenths", "100/7=", " 14.285714286"},
    {"one third below one", "1/3=", " 0.3333333333"},
    {"backspace to zero", "123" + kBack + kBack + kBack, " 0"},
    {"backspace on a lone zero", kBack + kBack, " 0"},
    {"escape drops one character", "123" + kArrow, " 12"},
    {"underscore toggles the sign", "5_", "-5"},
    {"plus-minus toggles it back", "5_" + kPlusMinus, " 5"},
    {"backspace keeps the sign", "5_" + kBack, "-0"},
    {"sign toggle negates a result", "2+3=_+1=", "-4"},
    {"a digit after a result starts positive", "5_=3", " 3"},
    {"a second point is ignored", "1.2.3", " 1.23"},
    {"a point first shows 0.", ".", " 0."},
    {"a number with a bare point reads whole", "5.+1=", " 6"},
    {"sixteenth digit dropped", "1234567890123456", " 123456789012345"},
    {"fifteen nines times ten", kFifteenNines + "*10=", " Error"},
    {"keys without meaning change nothing", "12x\tq", " 12"},
    {"= twice does not repeat", "2+3==", " 5"},
    {"an operator after a result only replaces the pending one", "2+3=*+4=", " 9"},
};

class CalcKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalcKeys, LeaveTheDisplay) { EXPECT_EQ(Shown(After(GetParam().keys)), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Sequences, CalcKeys, ::testing::ValuesIn(kCases), NamedByField());

TEST(CalcStates, FollowTheKeys) {
  TCalcState c;
  EXPECT_EQ(c.EntryState, csAwaitingEntry);
  // A pending = stands for no operation, so the first operator key simply moves the entry into the
  // accumulator.
  EXPECT_EQ(c.PendingOp, '=');
  EXPECT_TRUE(c.Accumulator.IsZero());
  c.ApplyKey('7');
  EXPECT_EQ(c.EntryState, csEntering);
  c.ApplyKey('-');
  EXPECT_EQ(c.EntryState, csAwaitingEntry);
  EXPECT_EQ(c.PendingOp, '-');
  EXPECT_EQ(c.Accumulator.ToDouble(), 7);
  c.ApplyKey('0');
  c.ApplyKey('/');
  // The / key has already worked out 7-0 = 7, so = divides 7 by 0.
  c.ApplyKey('0');
  c.ApplyKey('=');
  EXPECT_EQ(c.EntryState, csError);
  // As after every operator key: the key is pending and the accumulator holds "Error"'s 0.
  EXPECT_EQ(c.PendingOp, '=');
  EXPECT_TRUE(c.Accumulator.IsZero());
  c.ApplyKey('c');
  EXPECT_EQ(c.EntryState, csAwaitingEntry);
  EXPECT_EQ(c.PendingOp, '=');
}

TEST(CalcStates, AnIntegerPartLongerThanTheDisplayIsAnError) {
  // 15 integer digits still fit (shown to 11 significant digits), 16 do not.
  TCalcState c;
  c.ShowValue(runtime::Real48::FromDouble(123456789012345.0));
  // The eleven digits kept are 12345678901; the next one, 2, rounds down and zeros fill the last
  // four places.
  EXPECT_EQ(Shown(c), " 123456789010000");
  c.ShowValue(runtime::Real48::FromDouble(-1234567890123456.0));
  // The minus is dropped along with the number, so the error shows a blank sign.
  EXPECT_EQ(Shown(c), " Error");
  EXPECT_EQ(c.EntryState, csError);
  c.ResetCalc();
  c.ShowValue(runtime::Real48::Max());
  EXPECT_EQ(Shown(c), " Error");
}

}  // namespace
