/*
 * Gives the view flags as bit masks, to be combined with | and cleared with & and ~, each group
 * fitting the integer width of its constants. The palette modes at the end are plain numbers
 * instead, so they are compared, not tested as bits.
 */
#pragma once
// State flags, options, grow and drag modes of views, with their documented values.
#include <cstdint>

// TView::state
constexpr std::uint16_t sfVisible = 0x0001;
constexpr std::uint16_t sfCursorVis = 0x0002;
constexpr std::uint16_t sfCursorIns = 0x0004;
constexpr std::uint16_t sfShadow = 0x0008;
constexpr std::uint16_t sfActive = 0x0010;
constexpr std::uint16_t sfSelected = 0x0020;
constexpr std::uint16_t sfFocused = 0x0040;
constexpr std::uint16_t sfDragging = 0x0080;
// A button keeps this in step with whether its command is enabled.
constexpr std::uint16_t sfDisabled = 0x0100;
constexpr std::uint16_t sfModal = 0x0200;
constexpr std::uint16_t sfDefault = 0x0400;
constexpr std::uint16_t sfExposed = 0x0800;

// TView::options
constexpr std::uint16_t ofSelectable = 0x0001;
constexpr std::uint16_t ofTopSelect = 0x0002;
constexpr std::uint16_t ofFirstClick = 0x0004;
constexpr std::uint16_t ofFramed = 0x0008;
// TButton and TCluster set this and ofPostProcess together, so that their hot keys work without
// the focus.
constexpr std::uint16_t ofPreProcess = 0x0010;
constexpr std::uint16_t ofPostProcess = 0x0020;
constexpr std::uint16_t ofBuffered = 0x0040;
constexpr std::uint16_t ofTileable = 0x0080;
constexpr std::uint16_t ofCenterX = 0x0100;
constexpr std::uint16_t ofCenterY = 0x0200;
// Both centring bits: 0x0100 | 0x0200.
constexpr std::uint16_t ofCentered = 0x0300;
constexpr std::uint16_t ofValidate = 0x0400;

// TView::growMode
constexpr std::uint8_t gfGrowLoX = 0x01;
constexpr std::uint8_t gfGrowLoY = 0x02;
constexpr std::uint8_t gfGrowHiX = 0x04;
constexpr std::uint8_t gfGrowHiY = 0x08;
// The four edge bits together; gfGrowRel is separate and must be added explicitly.
constexpr std::uint8_t gfGrowAll = 0x0F;
constexpr std::uint8_t gfGrowRel = 0x10;

// TView::dragMode
constexpr std::uint8_t dmDragMove = 0x01;
constexpr std::uint8_t dmDragGrow = 0x02;
constexpr std::uint8_t dmLimitLoX = 0x10;
constexpr std::uint8_t dmLimitLoY = 0x20;
constexpr std::uint8_t dmLimitHiX = 0x40;
constexpr std::uint8_t dmLimitHiY = 0x80;
// The four limit bits only, so a drag mode still needs dmDragMove or dmDragGrow beside it.
constexpr std::uint8_t dmLimitAll = 0xF0;

// Palette modes (AppPalette).
constexpr int apColor = 0;
constexpr int apBlackWhite = 1;
constexpr int apMonochrome = 2;
