#pragma once
// The intro's timings and texts.
#include <array>
#include <string_view>

#include "intro/frames.h"

namespace intro {

// The pause after each frame; a cycle of the seven pauses 550 ms in all.
inline constexpr std::array<unsigned, kFrameCount> kFramePauseMs = {100, 90, 80, 70, 70, 70, 70};

inline constexpr std::string_view kCreditLine = "Coded By: Torvek [KaLVoRiN PREZ]";

// The scroll text: the credit line after 71 blanks, blanks after it up to 150 characters.
inline constexpr int kScrollLeadingBlanks = 71;
inline constexpr int kScrollTextLength = 150;
inline constexpr int kScrollWindow = 80;
inline constexpr unsigned kScrollStepMs = 55;

// Started with standard output elsewhere than on a terminal.
inline constexpr const char* kNotATerminal = "klvintro: standard output is not a terminal";
inline constexpr int kNotATerminalExitCode = 2;

}  // namespace intro
