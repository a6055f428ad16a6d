#pragma once
// Text conversion of reals as the old runtime did it for its 6-byte real.
#include <string>
#include <string_view>

namespace runtime {

// Fixed notation with exactly `decimals` places (0 to 30) and no exponent, rounded half
// away from zero, showing at most 11 significant digits: places past the 11th significant
// digit come out as '0' (100/7 with 10 places is "14.2857142860"). A negative value starts
// with '-' unless every digit shown is 0. NaN shows as 0; infinities as the largest finite
// double of their sign.
std::string RealToText(double value, int decimals);

// Reads a number: leading blanks, an optional sign, digits with an optional '.' and
// fraction (at least one digit in all), an optional exponent ('e' or 'E', optional sign,
// digits), and nothing after it. Gives 0 and sets `value` on success; otherwise gives the
// 1-based position of the first character that does not fit (the first character of the
// number when it is out of range) and sets `value` to 0.
int TextToReal(std::string_view text, double& value);

}  // namespace runtime
