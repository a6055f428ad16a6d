#include "platform/drivers/system_clipboard.h"

#include <string_view>

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// A terminal type of that terminal: its name alone or with a variant (st-256color).
bool TypeOf(const std::string& term, std::string_view name) {
  return term == name || StartsWith(term, std::string(name) + "-");
}

// Terminals that take OSC 52, or read it through without showing it, by what they set in
// the environment of the programs they run.
bool KnownToTakeIt(const TEnvLookup& env) {
  if (!env("TMUX").empty()) return true;
  const std::string term = env("TERM");
  for (std::string_view name : {"xterm-kitty", "alacritty", "foot", "wezterm", "st"})
    if (TypeOf(term, name)) return true;
  // Those that keep an xterm type say who they are in a variable of their own (which
  // programs started inside another terminal inherit: hence the type as well).
  if (!StartsWith(term, "xterm")) return false;
  for (const char* marker :
       {"KITTY_WINDOW_ID", "ALACRITTY_WINDOW_ID", "WEZTERM_PANE", "XTERM_VERSION"})
    if (!env(marker).empty()) return true;
  return false;
}

}  // namespace

bool SystemClipboardWanted(bool terminfoOffersIt, const TEnvLookup& env) {
  const std::string setting = env("DRAVLEX_OSC52");
  if (setting == "1") return true;
  if (setting == "0") return false;
  return terminfoOffersIt || KnownToTakeIt(env);
}

std::string SystemClipboardSequence(std::string_view utf8) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out = "\x1b]52;c;";
  std::size_t i = 0;
  for (; i + 2 < utf8.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(utf8[i]) << 16 |
                 static_cast<unsigned char>(utf8[i + 1]) << 8 |
                 static_cast<unsigned char>(utf8[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += kDigits[(v >> shift) & 63];
  }
  if (std::size_t left = utf8.size() - i) {
    unsigned v = static_cast<unsigned char>(utf8[i]) << 16;
    if (left == 2) v |= static_cast<unsigned char>(utf8[i + 1]) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += left == 2 ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  out += '\x07';
  return out;
}
