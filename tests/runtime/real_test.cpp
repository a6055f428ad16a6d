/*
 * Checks a six-byte floating-point number and the conversions between reals and decimal text. The
 * number is tested by its bytes, its precision and its limits. The display tests then do
 * arithmetic in it and format the results through double, and the parsing tests check the value
 * together with the place of an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/real48.h"
#include "runtime/real_text.h"

namespace {

using runtime::Real48;

// The first byte is the exponent plus 0x80 for a fraction from 0.5 up to 1, and the last holds the
// sign in its top bit. 100 is 0.78125 * 2^7, hence 0x87; the fraction's top byte is 0xC8, and its
// leading 1, being implied, gives way to the sign, leaving 0x48.
TEST(Real48, KnownEncodings) {
  // clang-format off
  struct Case {
    double value;
    Real48::Bytes bytes;
  } cases[] = {
      {100.0, {0x87, 0x00, 0x00, 0x00, 0x00, 0x48}},
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {3.25, {0x82, 0x00, 0x00, 0x00, 0x00, 0x50}},
      {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(Real48::FromDouble(c.value).ToBytes(), c.bytes) << c.value;
    EXPECT_EQ(Real48::FromBytes(c.bytes).ToDouble(), c.value) << c.value;
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheRest) {
  EXPECT_EQ(Real48::FromBytes({0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}).ToDouble(), 0.0);
}

TEST(Real48, BytesRoundTripExactly) {
  // Every value the format can hold comes back to the same bytes.
  std::uint32_t x = 0x9E3779B9u;
  for (int i = 0; i < 2000; ++i) {
    Real48::Bytes b{};
    for (auto& byte : b) {
      x = x * 1664525u + 1013904223u;
      // The high bits are taken because the low bits of such a generator repeat after short
      // periods.
      byte = static_cast<std::uint8_t>(x >> 24);
    }
    // An exponent byte of zero means the number zero, which would lose the other five bytes on the
    // way back.
    if (b[0] == 0) b[0] = 1;
    EXPECT_EQ(Real48::FromDouble(Real48::FromBytes(b).ToDouble()).ToBytes(), b);
  }
}

TEST(Real48, DoublesRoundToFortyBits) {
  for (double v : {1.0 / 3.0, -2.0 / 7.0, 1e-30, 123456.789, 1e35}) {
    const double back = Real48::FromDouble(v).ToDouble();
    // Rounding to nearest is off by at most half a unit of the 40th bit, which is 2^-40 of the
    // value.
    EXPECT_LE(std::fabs(back - v), std::fabs(v) * std::ldexp(1.0, -40)) << v;
  }
  // 40 significant bits fit; 41 do not.
  EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, 39) + 1).ToDouble(), std::ldexp(1.0, 39) + 1);
  EXPECT_NE(Real48::FromDouble(std::ldexp(1.0, 40) + 1).ToDouble(), std::ldexp(1.0, 40) + 1);
}

TEST(Real48, RangeLimits) {
  EXPECT_FALSE(Real48::TryFromDouble(1e39).has_value());
  EXPECT_FALSE(Real48::TryFromDouble(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(Real48::TryFromDouble(std::nan("")).has_value());
  // FromDouble clamps a value that is too large to the limit of the same sign, where TryFromDouble
  // gives nothing. Values too small become zero.
  EXPECT_EQ(Real48::FromDouble(-1e300).ToDouble(), -Real48::Max().ToDouble());
  EXPECT_GT(Real48::Max().ToDouble(), 1.7e38);
  EXPECT_TRUE(Real48::FromDouble(1e-40).IsZero());
  // The smallest positive value: exponent byte 1 with fraction 0.5 is 0.5 * 2^-127.
  EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, -128)).ToDouble(), std::ldexp(1.0, -128));
}

Real48 R(double v) { return Real48::FromDouble(v); }

TEST(RealToText, CalculatorDisplayExamples) {
  struct Case {
    Real48 value;
    const char* text;
  } cases[] = {
      {R(20), "20.0000000000"},
      {R(10) / R(3), "3.3333333333"},
      {R(100) / R(7), "14.2857142860"},
      {R(2) + R(3) * R(4), "14.0000000000"},
      {R(200) + R(200) * R(5) / R(100), "210.0000000000"},
      {R(200) - R(200) * R(5) / R(100), "190.0000000000"},
      {R(200) * (R(5) / R(100)), "10.0000000000"},
      {R(200) / (R(5) / R(100)), "4000.0000000000"},
      {R(-5), "-5.0000000000"},
      {R(999999999999999.0) * R(10), "10000000000000000.0000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(runtime::RealToText(c.value.ToDouble(), 10), c.text);
}

// The digit limit also applies before the point, so 123456789012 becomes 123456789010. A carry may
// add a digit, as when 99999999999.5 becomes 100000000000.0.
TEST(RealToText, RoundingAndDigitLimit) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.125, 2, "0.13"},  // half away from zero, not to even
      {0.375, 2, "0.38"},
      {0.0, 3, "0.000"},
      {12345678901.5, 0, "12345678902"},
      {123456789012.0, 2, "123456789010.00"},
      {99999999999.5, 1, "100000000000.0"},
      {0.000123456789012345, 15, "0.000123456789010"},
      {1e-12, 10, "0.0000000000"},
      {-1e-12, 10, "0.0000000000"},  // no sign on a shown zero
      {0.00000000005, 10, "0.0000000001"},
      {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runtime::RealToText(c.value, c.decimals), c.text) << c.value << ":" << c.decimals;
  }
}

// The error is 0 or the position, from 1, of the character that stopped the parse: 4 for the
// second dot of "1.2.3". Text that ends too early gives one past its end, so "1e" gives 3, and a
// number out of range gives 1. A leading blank is accepted, a trailing one is not.
TEST(TextToReal, GrammarAndErrorPosition) {
  struct Case {
    const char* text;
    int error;
    double value;
  } cases[] = {
      {"12.5", 0, 12.5},  {" 12.5", 0, 12.5}, {"-3", 0, -3.0},    {"+7", 0, 7.0},
      {"5.", 0, 5.0},     {".25", 0, 0.25},   {"1e3", 0, 1000.0}, {"-2.5E-1", 0, -0.25},
      {" Error", 2, 0.0}, {"", 1, 0.0},       {"1.2.3", 4, 0.0},  {"12x", 3, 0.0},
      {"1e", 3, 0.0},     {"-", 2, 0.0},      {"12 ", 3, 0.0},    {"1e999", 1, 0.0},
  };
  for (const auto& c : cases) {
    // Starting from 99 shows that a failed parse sets the value to 0 and does not leave it alone.
    double value = 99.0;
    EXPECT_EQ(runtime::TextToReal(c.text, value), c.error) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
