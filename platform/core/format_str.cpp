/*
 * Expands a format string in one left-to-right pass. Each sequence is parsed into a field spec,
 * its argument is turned into text, and padding is applied last, so the converters know nothing of
 * widths. The position in the argument list moves separately from the position in the format,
 * which lets a sequence repeat or skip arguments.
 */
#include "platform/core/format_str.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxWidth = 255;

struct TFieldSpec {
  bool leftAlign = false;
  bool zeroPad = false;
  std::size_t width = 0;
};

// Reads "[-][0][width]" starting at `pos`; leaves `pos` on the type character.
TFieldSpec ReadFieldSpec(std::string_view format, std::size_t& pos) {
  TFieldSpec field;
  if (pos < format.size() && format[pos] == '-') {
    field.leftAlign = true;
    ++pos;
  }
  if (pos < format.size() && format[pos] == '0') field.zeroPad = true;
  while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
    // Clamping at every digit, not once at the end, keeps a long run of digits from overflowing:
    // 999 goes 9, 99, 255.
    field.width =
        std::min(kMaxWidth, field.width * 10 + static_cast<std::size_t>(format[pos] - '0'));
    ++pos;
  }
  return field;
}

std::string Decimal(std::int64_t n) {
  if (n >= 0) return std::to_string(n);
  // Negating the smallest value would overflow; its magnitude fits an unsigned.
  std::string text(1, '-');
  text += std::to_string(0 - static_cast<std::uint64_t>(n));
  return text;
}

std::string Hex(std::int64_t n) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto v = static_cast<std::uint32_t>(n);
  std::string text;
  // The body runs once even for 0, which gives "0" and not an empty text.
  do {
    text.insert(text.begin(), kDigits[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  return text;
}

void AppendField(std::string& out, std::string_view text, const TFieldSpec& field) {
  const std::size_t pad = field.width > text.size() ? field.width - text.size() : 0;
  if (field.leftAlign) {
    out += text;
    out.append(pad, ' ');
  } else if (field.zeroPad) {
    // Zeros go between the sign and the digits: -5 with width 4 becomes -005.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) out += '-';
    out.append(pad, '0');
    out += text.substr(negative ? 1 : 0);
  } else {
    out.append(pad, ' ');
    out += text;
  }
}

// The text of one conversion, or nothing when the argument does not fit the type.
std::string Convert(char type, const TFormatArg* arg) {
  if (arg == nullptr || arg->IsText() != (type == 's')) return {};
  switch (type) {
    case 's': return std::string(arg->Text());
    case 'd': return Decimal(arg->Number());
    case 'x': return Hex(arg->Number());
    default: return std::string(1, static_cast<char>(arg->Number() & 0xFF));
  }
}

}  // namespace

std::string FormatStr(std::string_view format, const TFormatArg* args, std::size_t count) {
  std::string out;
  std::size_t next = 0;
  std::size_t pos = 0;
  while (pos < format.size()) {
    const char c = format[pos++];
    if (c != '%') {
      out += c;
      continue;
    }
    const std::size_t start = pos - 1;
    if (pos < format.size() && format[pos] == '%') {
      out += '%';
      ++pos;
      continue;
    }
    const TFieldSpec field = ReadFieldSpec(format, pos);
    const char type = pos < format.size() ? format[pos] : '\0';
    if (type == '#') {
      next = field.width;
      ++pos;
    } else if (type == 's' || type == 'd' || type == 'x' || type == 'c') {
      const TFormatArg* arg = next < count ? &args[next] : nullptr;
      // Counted even when the argument is missing or of the other kind, so later sequences keep
      // their own arguments.
      ++next;
      AppendField(out, Convert(type, arg), field);
      ++pos;
    } else {
      // Copies from the '%' up to the unknown character, which the next turn of the loop reads
      // afresh; "%5q" comes out unchanged.
      out += format.substr(start, pos - start);
    }
  }
  return out;
}
