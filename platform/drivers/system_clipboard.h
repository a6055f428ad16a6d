#pragma once
// The terminal's way to the system clipboard: an OSC 52 sequence carrying the text in
// base64. Terminals that offer it say so in terminfo (Ms); DRAVLEX_OSC52=1 turns it on for
// one that does without saying (tmux with set-clipboard on, say), =0 turns it off.
#include <string>
#include <string_view>

#include "platform/drivers/terminal_environment.h"

bool SystemClipboardWanted(bool terminfoOffersIt, const TEnvLookup& env);
// The bytes that put utf8 on the clipboard.
std::string SystemClipboardSequence(std::string_view utf8);
