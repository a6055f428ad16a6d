#include "platform/drivers/terminfo_padding.h"

#include <cctype>

namespace {

// The length of a delay request at the start of `s` ("$<" digits [. digit] [*] [/] ">"),
// or 0 when there is none.
std::size_t DelayLength(std::string_view s) {
  if (s.size() < 4 || s[0] != '$' || s[1] != '<') return 0;
  std::size_t i = 2;
  auto digits = [&] {
    std::size_t from = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > from;
  };
  bool any = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    any = digits() || any;
  }
  if (!any) return 0;
  while (i < s.size() && (s[i] == '*' || s[i] == '/')) ++i;
  return i < s.size() && s[i] == '>' ? i + 1 : 0;
}

}  // namespace

std::string WithoutPadding(std::string_view capability) {
  std::string out;
  out.reserve(capability.size());
  for (std::size_t i = 0; i < capability.size();) {
    if (std::size_t n = DelayLength(capability.substr(i)); n > 0) {
      i += n;
    } else {
      out.push_back(capability[i++]);
    }
  }
  return out;
}
