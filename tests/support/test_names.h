#pragma once
// Names for the cases of a parameterised test, from a case's own description.
#include <cctype>
#include <string>
#include <string_view>

// The text with every character GoogleTest does not allow in a name made '_'.
inline std::string TestNameOf(std::string_view text) {
  std::string name(text);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// For INSTANTIATE_TEST_SUITE_P: names each case by its `name` field.
struct NamedByField {
  template <class Info>
  std::string operator()(const Info& info) const {
    return TestNameOf(info.param.name);
  }
};
