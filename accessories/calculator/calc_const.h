#pragma once
// The calculator's documented numbers and texts: its command, stream types, keypad, layout,
// colour and display limits.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

// What every keypad button broadcasts to its dialog, the button itself as the information.
constexpr std::uint16_t cmKeypadPress = 100;

// The command of its menu item; the item and the window share one help context.
constexpr std::uint16_t cmOpenCalculator = 1006;
constexpr std::uint16_t hcCalculator = 4;

constexpr std::uint16_t idCalcReadout = 10040;
constexpr std::uint16_t idCalcDialog = 10041;

// The key characters of the twenty buttons in reading order, four to a row: 27 is the
// left arrow (one character back), 241 the plus-minus sign.
constexpr std::array<char, 20> KeypadLayout{'C', '\x1B', '%', '\xF1',  //
                                            '7', '8',    '9', '/',     //
                                            '4', '5',    '6', '*',     //
                                            '1', '2',    '3', '-',     //
                                            '0', '.',    '=', '+'};
constexpr int keypadColumns = 4;

// Desktop coordinates of a new calculator, and its parts inside it.
constexpr TRect calcDialogBounds{5, 3, 29, 18};
constexpr TRect calcReadoutBounds{3, 2, 21, 3};
// Button i stands at column i mod 4, row i div 4 of this grid.
constexpr int keypadLeft = 2;
constexpr int keypadTop = 4;
constexpr int keypadStepX = 5;
constexpr int keypadStepY = 2;
constexpr int keypadButtonWidth = 5;
constexpr int keypadButtonHeight = 2;

// The readout's one colour: entry 19 of the dialog palette.
constexpr std::uint8_t calcReadoutColor = 19;

// Characters the display holds, and the longest result text (an integer part of 15 digits,
// the point and 10 places) that still fits it.
constexpr std::size_t calcDigitsCapacity = 15;
constexpr std::size_t calcResultTextLimit = 26;
constexpr int calcResultDecimals = 10;

// Entry states of the readout.
constexpr std::uint8_t csAwaitingEntry = 0;
constexpr std::uint8_t csEntering = 1;
constexpr std::uint8_t csError = 2;

// Keys with a meaning beyond their character.
constexpr char calcKeyBackspace = '\x08';
constexpr char calcKeyBack = '\x1B';  // Escape, and the arrow button
constexpr char calcKeyEnter = '\x0D';
constexpr char calcKeyPlusMinus = '\xF1';
constexpr char calcKeySign = '_';
constexpr char calcKeyClear = 'C';

constexpr std::string_view txtCalculatorTitle = "Calculator";
constexpr std::string_view txtCalcError = "Error";
