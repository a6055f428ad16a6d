#pragma once
// The dialogs module's documented numbers: stream types, dialog palette selectors, button
// flags, message box options, multi check box item widths, the module's own broadcasts,
// and the standard palettes of the dialog and its controls.
#include <array>
#include <cstdint>

// Stream type numbers.
constexpr std::uint16_t otDialog = 10;
constexpr std::uint16_t otInputLine = 11;
constexpr std::uint16_t otButton = 12;
constexpr std::uint16_t otCluster = 13;
constexpr std::uint16_t otRadioButtons = 14;
constexpr std::uint16_t otCheckBoxes = 15;
constexpr std::uint16_t otListBox = 16;
constexpr std::uint16_t otStaticText = 17;
constexpr std::uint16_t otLabel = 18;
constexpr std::uint16_t otHistory = 19;
constexpr std::uint16_t otParamText = 20;
constexpr std::uint16_t otMultiCheckBoxes = 27;

// TDialog::Palette: which 32 entries of the application palette the dialog uses.
constexpr int dpBlueDialog = 0;  // entries 64..95
constexpr int dpCyanDialog = 1;  // entries 96..127
constexpr int dpGrayDialog = 2;  // entries 32..63

// TButton::Flags
constexpr std::uint8_t bfNormal = 0x00;
constexpr std::uint8_t bfDefault = 0x01;
constexpr std::uint8_t bfLeftJust = 0x02;
constexpr std::uint8_t bfBroadcast = 0x04;
constexpr std::uint8_t bfGrabFocus = 0x08;

// Message box options: the low byte picks the title, the high bits add buttons.
constexpr std::uint16_t mfWarning = 0x0000;
constexpr std::uint16_t mfError = 0x0001;
constexpr std::uint16_t mfInformation = 0x0002;
constexpr std::uint16_t mfConfirmation = 0x0003;
constexpr std::uint16_t mfYesButton = 0x0100;
constexpr std::uint16_t mfNoButton = 0x0200;
constexpr std::uint16_t mfOKButton = 0x0400;
constexpr std::uint16_t mfCancelButton = 0x0800;
constexpr std::uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
constexpr std::uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// TMultiCheckBoxes flags: the high byte is the bits one item takes in Value, the low byte
// the mask of one item's state.
constexpr std::uint16_t cfOneBit = 0x0101;
constexpr std::uint16_t cfTwoBits = 0x0203;
constexpr std::uint16_t cfFourBits = 0x040F;
constexpr std::uint16_t cfEightBits = 0x08FF;

// Broadcasts between a dialog's buttons: a button that takes the focus takes the default
// look (and Enter) from the default button, and gives it back when the focus leaves.
constexpr std::uint16_t cmGrabDefault = 61;
constexpr std::uint16_t cmReleaseDefault = 62;

// The longest text an input line holds: its data record is a length byte and the text.
constexpr int maxInputLineLength = 255;

// Palettes of the dialog: 32 entries into the application palette.
constexpr std::array<std::uint8_t, 32> CGrayDialog = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                                                      43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                                      54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr std::array<std::uint8_t, 32> CBlueDialog = {64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
                                                      75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85,
                                                      86, 87, 88, 89, 90, 91, 92, 93, 94, 95};
constexpr std::array<std::uint8_t, 32> CCyanDialog = {
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127};

// Palettes of the controls: entries into the dialog's palette.
// Static text: 1 text.
constexpr std::array<std::uint8_t, 1> CStaticText = {6};
// Label: 1 text, 2 text while the linked control is focused, 3 hot letter, 4 hot letter
// while the linked control is focused.
constexpr std::array<std::uint8_t, 4> CLabel = {7, 8, 9, 9};
// Button: 1 normal text, 2 default text, 3 focused text, 4 disabled text, 5 normal hot
// letter, 6 default hot letter, 7 focused hot letter, 8 shadow.
constexpr std::array<std::uint8_t, 8> CButton = {10, 11, 12, 13, 14, 14, 14, 15};
// Cluster: 1 normal text, 2 focused text, 3 normal hot letter, 4 focused hot letter,
// 5 disabled item.
constexpr std::array<std::uint8_t, 5> CCluster = {16, 17, 18, 18, 31};
// Input line: 1 passive, 2 active, 3 selected text, 4 arrows.
constexpr std::array<std::uint8_t, 4> CInputLine = {19, 19, 20, 21};
// History button: 1 arrow, 2 sides.
constexpr std::array<std::uint8_t, 2> CHistory = {22, 23};
// History window: 1..5 as a window's (frame passive, frame active, frame icons, scroll bar
// page, scroll bar icons), 6 list text, 7 list focused.
constexpr std::array<std::uint8_t, 7> CHistoryWindow = {19, 19, 21, 24, 25, 19, 20};
// History viewer: a list viewer's five colours inside the history window.
constexpr std::array<std::uint8_t, 5> CHistoryViewer = {6, 6, 7, 6, 6};

// The glyphs of the controls (code page 437).
constexpr std::uint8_t inputLeftArrow = 0x11;
constexpr std::uint8_t inputRightArrow = 0x10;
// The history button: half blocks around a down arrow, the arrow being the hot part.
constexpr const char* historyIcon = "\xDE~\x19~\xDD";
// Shadow of a button: lower half block under the face, upper half block at its right.
constexpr std::uint8_t buttonShadowBottom = 0xDF;
constexpr std::uint8_t buttonShadowSide = 0xDC;
// A line of static text that begins with this character is centred.
constexpr char staticTextCentre = 3;
