#pragma once
// The hot letter of a "~" marked title, and whether a key event asks for it.
#include <cstdint>
#include <string_view>

#include "platform/core/event.h"

// The upper-cased character after the first "~", or 0 when the title has none.
char HotKey(std::string_view title);
// True for Alt+hot, and for the plain hot letter (either case) when plainAllowed.
bool IsHotKeyEvent(const TEvent& event, char hot, bool plainAllowed);
