#include "runtime/real48.h"

#include <cmath>

namespace runtime {
namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kImplicitOne = std::uint64_t{1} << kFractionBits;

Real48 Assemble(int biasedExponent, std::uint64_t fraction, bool negative) {
  Real48::Bytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(biasedExponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  }
  if (negative) bytes[5] |= 0x80;
  return Real48::FromBytes(bytes);
}

}  // namespace

Real48 Real48::FromBytes(const Bytes& bytes) {
  Real48 r;
  r.bytes_ = bytes;
  return r;
}

Real48 Real48::Max() { return Assemble(255, kImplicitOne - 1, false); }

std::optional<Real48> Real48::TryFromDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return Real48{};
  int exponent = 0;
  const double m = std::frexp(std::fabs(value), &exponent);  // m in [0.5, 1)
  auto mantissa = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(m, kFractionBits + 1)));
  // Rounding can carry up to 2^40, one bit too many; halving the mantissa and raising the exponent
  // keeps the value.
  if (mantissa == (kImplicitOne << 1)) {
    mantissa = kImplicitOne;
    ++exponent;
  }
  // frexp's mantissa starts at 0.5, the format's at 1, hence the - 1: 1.0 comes as 0.5 with
  // exponent 1 and is stored as 129.
  const int biased = exponent - 1 + kExponentBias;
  if (biased > 255) return std::nullopt;
  if (biased < 1) return Real48{};
  return Assemble(biased, mantissa - kImplicitOne, value < 0);
}

Real48 Real48::FromDouble(double value) {
  if (std::isnan(value)) return Real48{};
  if (auto r = TryFromDouble(value)) return *r;
  // With NaN handled above, nullopt here can only mean too large or infinite.
  return value < 0 ? -Max() : Max();
}

double Real48::ToDouble() const {
  if (bytes_[0] == 0) return 0.0;
  std::uint64_t fraction = bytes_[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes_[static_cast<std::size_t>(i)];
  const double magnitude = std::ldexp(static_cast<double>(kImplicitOne | fraction),
                                      bytes_[0] - kExponentBias - kFractionBits);
  return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace runtime
