#pragma once
// The mouse options dialog's numbers and texts: its bounds and its controls' places, the
// speed bar's range in clock ticks, and the test pad's palette.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

inline constexpr TRect kMouseDialogBounds{0, 0, 34, 12};
inline constexpr TRect kSpeedBarBounds{3, 4, 30, 5};
inline constexpr TRect kSpeedLabelBounds{2, 2, 21, 3};
inline constexpr TRect kDoubleClickPadBounds{3, 3, 30, 4};
inline constexpr TRect kReverseBoxBounds{3, 6, 30, 7};
inline constexpr TRect kMouseOKBounds{9, 9, 19, 11};
inline constexpr TRect kMouseCancelBounds{21, 9, 31, 11};

// DoubleDelay from 1 tick (about 0.05 s) to 20 (about 1.1 s); one arrow step a tick, one page
// the whole bar.
inline constexpr int kSpeedMin = 1;
inline constexpr int kSpeedMax = 20;
inline constexpr int kSpeedPageStep = 20;
inline constexpr int kSpeedArrowStep = 1;

// Dialog entries 7 (unlit) and 8 (lit).
inline constexpr std::array<std::uint8_t, 2> CDoubleClickPad = {7, 8};

inline constexpr std::string_view txtMouseOptionsTitle = "Mouse options";
inline constexpr std::string_view txtMouseDoubleClick = "~M~ouse double click";
// As wide as the bar, so the words stand over its left end, middle and right end.
inline constexpr std::string_view txtSpeedScale = "Fast       Medium      Slow";
inline constexpr std::string_view txtReverseButtons = "~R~everse mouse buttons";
inline constexpr std::string_view txtMouseOK = "O~K~";
inline constexpr std::string_view txtMouseCancel = "Cancel";
