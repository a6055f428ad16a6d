/*
 * Judges from the locale variables whether the terminal takes UTF-8; the first one that is not
 * empty decides, even when it names another character set.
 */
#include "runtime/locale_charset.h"

#include <cctype>
#include <cstdlib>

namespace runtime {

bool LocaleIsUtf8(const std::function<std::string(const char* name)>& env) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    locale = env(name);
    if (!locale.empty()) break;
  }
  // Spellings are levelled before the search: en_US.UTF-8 becomes enus.utf8.
  std::string lower;
  for (char c : locale)
    if (c != '-' && c != '_')
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("utf8") != std::string::npos;
}

bool ProcessLocaleIsUtf8() {
  static const bool utf8 = LocaleIsUtf8([](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  });
  return utf8;
}

}  // namespace runtime
