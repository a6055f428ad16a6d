#pragma once
// The old runtime's 6-byte real: byte 0 the exponent biased by 129 (0 means zero), bytes 1
// to 5 a 39-bit fraction, least significant byte first, with an implicit leading 1, and
// the top bit of byte 5 the sign. About 11 to 12 significant decimal digits, magnitudes
// from 2^-128 to just under 2^127. Arithmetic goes through double and rounds back.
#include <array>
#include <cstdint>
#include <optional>

namespace runtime {

class Real48 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  Real48() = default;  // zero

  // Any 6 bytes are a valid value (exponent 0 reads as zero whatever the rest holds).
  static Real48 FromBytes(const Bytes& bytes);

  // The nearest value, or nullopt for NaN, infinities and magnitudes past the largest
  // value; magnitudes below the smallest become zero.
  static std::optional<Real48> TryFromDouble(double value);

  // As TryFromDouble, but saturating: too large and infinite values give the largest
  // value of their sign, NaN gives zero.
  static Real48 FromDouble(double value);

  static Real48 Max();

  const Bytes& ToBytes() const { return bytes_; }
  double ToDouble() const;  // exact: the 40-bit mantissa fits a double
  bool IsZero() const { return bytes_[0] == 0; }

  friend Real48 operator+(Real48 a, Real48 b) { return FromDouble(a.ToDouble() + b.ToDouble()); }
  friend Real48 operator-(Real48 a, Real48 b) { return FromDouble(a.ToDouble() - b.ToDouble()); }
  friend Real48 operator*(Real48 a, Real48 b) { return FromDouble(a.ToDouble() * b.ToDouble()); }
  // Dividing by zero saturates like FromDouble; callers that must report it test first.
  friend Real48 operator/(Real48 a, Real48 b) { return FromDouble(a.ToDouble() / b.ToDouble()); }
  Real48 operator-() const { return FromDouble(-ToDouble()); }
  friend bool operator==(const Real48& a, const Real48& b) { return a.ToDouble() == b.ToDouble(); }

 private:
  Bytes bytes_{};
};

}  // namespace runtime
