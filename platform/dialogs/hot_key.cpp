/*
 * Extracts a title's hot letter and matches key events against it, comparing in upper case; Upper
 * changes only a to z.
 */
#include "platform/dialogs/hot_key.h"

#include "platform/core/keys.h"

namespace {
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

char HotKey(std::string_view title) {
  std::size_t p = title.find('~');
  // A title that ends at its first "~" has no letter after it and gives 0.
  if (p == std::string_view::npos || p + 1 >= title.size()) return 0;
  return Upper(title[p + 1]);
}

bool IsHotKeyEvent(const TEvent& event, char hot, bool plainAllowed) {
  if (event.what != evKeyDown || hot == 0) return false;
  std::uint16_t alt = GetAltCode(hot);
  if (alt != 0 && event.keyDown.keyCode == alt) return true;
  char typed = static_cast<char>(event.keyDown.charCode());
  return plainAllowed && typed != 0 && Upper(typed) == hot;
}
