#pragma once
// File name patterns of the file dialog: '*' stands for any run of characters (also none),
// '?' for exactly one, every other byte for itself. Names are case-sensitive, and a leading
// '.' is an ordinary character, so "*" also matches hidden files.
#include <string_view>

namespace stddlg {

// True when name matches pattern as a whole.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// True when text holds '*' or '?': the name line then asks for a new listing.
bool HasWildcards(std::string_view text);

}  // namespace stddlg
