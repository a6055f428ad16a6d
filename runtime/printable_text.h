#pragma once
// Text that goes to the terminal outside the program's screen (usage, errors, the report of
// the texts saved on the way out) and may carry a name from outside: a file name's control
// bytes must not reach the terminal as commands (a title set, the screen cleared).
#include <string>
#include <string_view>

namespace runtime {

// text with every control character (C0, DEL, and C1 in UTF-8) and every byte that is not
// part of valid UTF-8 written as a visible escape: "\n", "\t" and "\e" for the usual
// ones, "\xHH" for any other byte, "\u0085" for a C1 character. With keepLineBreaks a
// line feed stays a line break (for a text of several lines).
std::string PrintableText(std::string_view text, bool keepLineBreaks = false);

}  // namespace runtime
