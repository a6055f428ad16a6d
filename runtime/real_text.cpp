/*
 * Turns reals into fixed-notation text and back. RealToText takes the exact decimal digits of the
 * double from ExactDigits, rounds them once as text in RoundAtPlace, and lays them out with
 * FixedText, so no binary rounding disturbs the half-way cases. TextToReal lets ScanNumber check
 * the grammar and find the error position first, and only then has from_chars compute the value.
 */
#include "runtime/real_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace runtime {
namespace {

constexpr int kSignificantDigits = 11;
constexpr int kMaxDecimals = 30;
// Every finite double has an exact decimal expansion of at most 767 significant digits;
// asking for more makes printf show it exactly, with no rounding of its own.
constexpr int kExactDigits = 780;

// A non-negative decimal: digits[0] stands at place 10^leadPlace.
struct DecimalDigits {
  std::string digits;
  int leadPlace = 0;
};

DecimalDigits ExactDigits(double magnitude) {
  char buffer[kExactDigits + 16];
  std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits, magnitude);
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  DecimalDigits d;
  d.digits.reserve(e);
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  // from_chars rejects a leading '+', so the one printf writes in "e+05" is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                  d.leadPlace);
  return d;
}

// Keeps the places down to 10^lastPlace, rounding half away from zero on the first
// dropped digit.
DecimalDigits RoundAtPlace(DecimalDigits d, int lastPlace) {
  // The count of digits that stay: 12.345 down to place -2 has leadPlace 1 and keeps 4. At 0 the
  // first digit itself decides the rounding, so 0.6 to whole places becomes 1.
  const int kept = d.leadPlace - lastPlace + 1;
  // Here even the first digit lies below the place that decides, so the value rounds to zero.
  if (kept < 0) return DecimalDigits{"0", lastPlace};
  const bool roundUp = static_cast<std::size_t>(kept) < d.digits.size() && d.digits[kept] >= '5';
  d.digits.resize(static_cast<std::size_t>(kept));
  if (roundUp) {
    int i = kept - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // All kept digits were nines, or none was kept: 9.99 to one place turns "99" into "00", then
      // "100" with leadPlace 1, which is 10.0.
      d.digits.insert(d.digits.begin(), '1');
      ++d.leadPlace;
    }
  }
  if (d.digits.empty()) return DecimalDigits{"0", lastPlace};
  return d;
}

char DigitAtPlace(const DecimalDigits& d, int place) {
  const int index = d.leadPlace - place;
  // Places outside the stored digits read as '0', which fills both the zeros after a leading "0."
  // and those past the last significant digit.
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string FixedText(const DecimalDigits& d, int decimals) {
  std::string text;
  // Starting at place 0 or higher gives values below 1 their leading "0".
  for (int place = std::max(d.leadPlace, 0); place >= 0; --place) text += DigitAtPlace(d, place);
  if (decimals > 0) text += '.';
  for (int place = -1; place >= -decimals; --place) text += DigitAtPlace(d, place);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the number that starts at `pos`, or the position of the first character that
// breaks the grammar.
std::size_t ScanNumber(std::string_view text, std::size_t pos, bool& ok) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t digits = 0;
  while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass but "." does not.
  ok = digits > 0;
  if (!ok) return pos;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t exponentStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    ok = pos > exponentStart;
  }
  return pos;
}

}  // namespace

std::string RealToText(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (std::isnan(value)) value = 0.0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  if (value == 0.0) return FixedText(DecimalDigits{"0", 0}, decimals);
  DecimalDigits d = ExactDigits(std::fabs(value));
  // The coarser of the two limits wins: 100/7 with 10 decimals has leadPlace 1, so rounding stops
  // at place -9 and the tenth decimal shows as 0.
  d = RoundAtPlace(std::move(d), std::max(-decimals, d.leadPlace - (kSignificantDigits - 1)));
  const bool allZero = d.digits.find_first_not_of('0') == std::string::npos;
  std::string text;
  // The sign is decided after rounding, so -0.004 with 2 decimals gives "0.00".
  if (value < 0 && !allZero) text += '-';
  text += FixedText(d, decimals);
  return text;
}

int TextToReal(std::string_view text, double& value) {
  value = 0.0;
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  bool ok = false;
  const std::size_t end = ScanNumber(text, start, ok);
  // `end` is 0-based, hence the + 1: "12x" stops at 2 and reports 3, and "1e" also reports 3, just
  // past its end.
  if (!ok || end != text.size()) return static_cast<int>(end) + 1;
  // from_chars takes no leading '+'.
  const std::size_t from = start + (text[start] == '+');
  double parsed = 0.0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, parsed);
  if (result.ec != std::errc{} || result.ptr != text.data() + end)
    return static_cast<int>(start) + 1;
  value = parsed;
  return 0;
}

}  // namespace runtime
