#pragma once
// The views module's documented numbers: stream types, window flags and palette selectors,
// scroll bar options and parts, frame characters, and the standard palettes of its views.
#include <array>
#include <cstdint>

// Stream type numbers.
constexpr std::uint16_t otView = 1;
constexpr std::uint16_t otFrame = 2;
constexpr std::uint16_t otScrollBar = 3;
constexpr std::uint16_t otScroller = 4;
constexpr std::uint16_t otListViewer = 5;
constexpr std::uint16_t otGroup = 6;
constexpr std::uint16_t otWindow = 7;

// TWindow::Flags
constexpr std::uint8_t wfMove = 0x01;
constexpr std::uint8_t wfGrow = 0x02;
constexpr std::uint8_t wfClose = 0x04;
constexpr std::uint8_t wfZoom = 0x08;

// TWindow::Palette: which eight entries of the application palette the window uses.
constexpr int wpBlueWindow = 0;  // entries 8..15
constexpr int wpCyanWindow = 1;  // entries 16..23
constexpr int wpGrayWindow = 2;  // entries 24..31

constexpr int wnNoNumber = 0;
// Lines (or list items) one step of the mouse wheel scrolls.
constexpr int wheelLines = 3;

// The smallest window: 16 columns, 6 rows.
constexpr int minWinSizeX = 16;
constexpr int minWinSizeY = 6;

// The shadow of an sfShadow view: 2 columns right, 1 row down, in this attribute.
constexpr int shadowSizeX = 2;
constexpr int shadowSizeY = 1;
constexpr std::uint8_t shadowAttr = 0x08;

// TScrollBar parts (what a mouse press hit, and the Chars index of the first five).
constexpr int sbLeftArrow = 0;
constexpr int sbRightArrow = 1;
constexpr int sbPageLeft = 2;
constexpr int sbPageRight = 3;
constexpr int sbUpArrow = 4;
constexpr int sbDownArrow = 5;
constexpr int sbPageUp = 6;
constexpr int sbPageDown = 7;
constexpr int sbIndicator = 8;

// Options of TWindow::StandardScrollBar.
constexpr std::uint16_t sbHorizontal = 0x0000;
constexpr std::uint16_t sbVertical = 0x0001;
constexpr std::uint16_t sbHandleKeyboard = 0x0002;

// Scroll bar characters (code page 437): arrow back, arrow forward, page area, thumb,
// and the whole-range indicator.
constexpr std::array<std::uint8_t, 5> vChars = {0x1E, 0x1F, 0xB1, 0xFE, 0xB2};
constexpr std::array<std::uint8_t, 5> hChars = {0x11, 0x10, 0xB1, 0xFE, 0xB2};

// Standard palettes: each entry is an index into the owner's palette.
constexpr std::array<std::uint8_t, 5> CFrame = {1, 1, 2, 2, 3};
constexpr std::array<std::uint8_t, 3> CScrollBar = {4, 5, 5};
constexpr std::array<std::uint8_t, 2> CScroller = {6, 7};
constexpr std::array<std::uint8_t, 5> CListViewer = {26, 26, 27, 28, 29};
constexpr std::array<std::uint8_t, 8> CBlueWindow = {8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array<std::uint8_t, 8> CCyanWindow = {16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::array<std::uint8_t, 8> CGrayWindow = {24, 25, 26, 27, 28, 29, 30, 31};
