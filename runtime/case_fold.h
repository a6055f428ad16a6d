#pragma once
// Comparing characters without their case, for every script: each code point folds to the
// one to three code points Unicode gives it (so "STRASSE" and "straße" compare alike).
#include <cstddef>
#include <string>
#include <string_view>

namespace case_fold {

// The folded code points of cp appended to out (cp itself when it has no other case).
void AppendFolded(char32_t cp, std::u32string& out);

// The folded code points of a UTF-8 text; a byte that is not UTF-8 stays as its own value.
std::u32string Folded(std::string_view utf8);

// The length in bytes of the stretch of text at pos whose folded form is folded (as Folded
// gives it), ending where a character ends; 0 when none is.
std::size_t MatchLength(std::string_view text, std::size_t pos, std::u32string_view folded);

}  // namespace case_fold
