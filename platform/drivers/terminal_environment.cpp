#include "platform/drivers/terminal_environment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/view_flags.h"

TEnvLookup ProcessEnvironment() {
  return [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
}

bool LocaleIsUtf8(const TEnvLookup& env) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    locale = env(name);
    if (!locale.empty()) break;
  }
  std::string lower;
  for (char c : locale)
    if (c != '-' && c != '_') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("utf8") != std::string::npos;
}

int ChoosePaletteMode(int terminalColors, const TEnvLookup& env) {
  if (!env("NO_COLOR").empty()) return apBlackWhite;
  return terminalColors >= 8 ? apColor : apMonochrome;
}

int EscDelayMs(const TEnvLookup& env) {
  std::string v = env("ESCDELAY");
  if (v.empty() || v.size() > 5 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 50;
  int ms = std::stoi(v);
  return ms <= 10000 ? ms : 50;
}
