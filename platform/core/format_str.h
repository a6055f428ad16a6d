#pragma once
// FormatStr: the framework's printf for messages and information lines.
//
// Each '%' sequence is %[-][0][width]type, where type is one of
//   s  a string argument
//   d  a number in decimal
//   x  a number in upper-case hexadecimal (its low 32 bits, as an unsigned value)
//   c  the character whose code is the number's low byte
//   #  no output: the argument pointer moves to argument `width` (so "%0#" goes back to
//      the first argument and the next sequence formats it again)
// and "%%" gives one '%'. A width pads the field with blanks on the left, with '0' when
// it starts with 0 (after the sign for d), and on the right with '-'; widths above 255
// count as 255. Each s, d, x or c takes the next argument. A sequence whose argument is
// missing, or of the other kind (a string for d, x or c; a number for s), gives a field
// of blanks of its width. An unknown type and a lone '%' at the end are copied as they
// stand.
//
//   FormatStr("  Char: %c Decimal: %0#%3d Hex: %0#%02x  ", 65)
//     == "  Char: A Decimal:  65 Hex: 41  "
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TFormatArg {
 public:
  template <std::integral T>
  TFormatArg(T number)
      : number_(static_cast<std::int64_t>(number)) {}                // NOLINT: implicit on purpose
  TFormatArg(std::string_view text) : text_(text), isText_(true) {}  // NOLINT
  TFormatArg(const char* text) : text_(text), isText_(true) {}       // NOLINT
  TFormatArg(const std::string& text) : text_(text), isText_(true) {}  // NOLINT

  bool IsText() const { return isText_; }
  std::int64_t Number() const { return number_; }
  std::string_view Text() const { return text_; }

 private:
  std::int64_t number_ = 0;
  std::string_view text_;  // not owned: the argument outlives the call
  bool isText_ = false;
};

std::string FormatStr(std::string_view format, const TFormatArg* args, std::size_t count);

template <typename... Args>
requires(std::constructible_from<TFormatArg, const Args&>&&...) std::string
    FormatStr(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatStr(format, static_cast<const TFormatArg*>(nullptr), 0);
  } else {
    const std::array<TFormatArg, sizeof...(Args)> list{TFormatArg(args)...};
    return FormatStr(format, list.data(), list.size());
  }
}
