#pragma once
// The terminal's way to the system clipboard: an OSC 52 sequence carrying the text in
// base64. It goes out where terminfo offers it (Ms) and to the terminals known to take the
// sequence, or at least to read it through (kitty, alacritty, foot, WezTerm, st, xterm,
// which decides by its own settings, and tmux, which passes it on with set-clipboard on);
// elsewhere, the Linux console and screen among them, it could show as text.
// DRAVLEX_OSC52=1 sends it anywhere, =0 nowhere.
#include <string>
#include <string_view>

#include "platform/drivers/terminal_environment.h"

bool SystemClipboardWanted(bool terminfoOffersIt, const TEnvLookup& env);
// The bytes that put utf8 on the clipboard.
std::string SystemClipboardSequence(std::string_view utf8);
