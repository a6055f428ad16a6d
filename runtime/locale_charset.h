#pragma once
// Whether the terminal takes UTF-8, as the locale says: both programs turn the PC's
// characters into glyphs only where it does.
#include <functional>
#include <string>

namespace runtime {

// The locale's character set is UTF-8 (LC_ALL, then LC_CTYPE, then LANG decide); `env`
// looks a variable up, empty when unset.
bool LocaleIsUtf8(const std::function<std::string(const char* name)>& env);

// The same for this process's environment, looked at once.
bool ProcessLocaleIsUtf8();

}  // namespace runtime
