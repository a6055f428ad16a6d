#pragma once
// Help sources are UTF-8; help files hold code page 437.
#include <string>
#include <string_view>

namespace helpc {

// Converts one source line. A tab moves to the next multiple of 8 columns when keepColumns
// is set and is a blank otherwise. False, with a message in error, for bytes that are not
// UTF-8 or a character that code page 437 lacks.
bool ToCodePage437(std::string_view utf8, bool keepColumns, std::string& out, std::string& error);

}  // namespace helpc
