#pragma once
// The standard dialogs' numbers: TFileDialog options and commands, TChDirDialog options,
// the internal broadcasts between their views, sizes and palettes.
#include <array>
#include <cstddef>
#include <cstdint>

// TFileDialog options.
constexpr std::uint16_t fdOKButton = 0x0001;
constexpr std::uint16_t fdOpenButton = 0x0002;
constexpr std::uint16_t fdReplaceButton = 0x0004;
constexpr std::uint16_t fdClearButton = 0x0008;
constexpr std::uint16_t fdHelpButton = 0x0010;
constexpr std::uint16_t fdNoLoadDir = 0x0100;

// TChDirDialog options.
constexpr std::uint16_t cdNormal = 0x0000;
constexpr std::uint16_t cdNoLoadDir = 0x0001;
constexpr std::uint16_t cdHelpButton = 0x0002;

// Commands of the file dialog's buttons; each ends the dialog.
constexpr std::uint16_t cmFileOpen = 800;
constexpr std::uint16_t cmFileReplace = 801;
constexpr std::uint16_t cmFileClear = 802;
// Broadcasts inside the dialogs (infoPtr: the list that sent them).
constexpr std::uint16_t cmFileFocused = 803;        // another entry of the file list is focused
constexpr std::uint16_t cmFileDoubleClicked = 804;  // an entry was chosen (double click, Space)
constexpr std::uint16_t cmDirSelection =
    805;  // the directory tree gained (infoLong 1) or lost (0) the focus
// Buttons of the change-directory dialog.
constexpr std::uint16_t cmDirChange = 806;  // "~C~hdir"
constexpr std::uint16_t cmDirRevert = 807;  // "~R~evert"

// The file name record both dialogs exchange: a length byte and up to 255 characters, the
// longest name an editor keeps; a longer full name is refused, never cut into another
// file's name.
constexpr std::size_t fileNameMax = 255;
constexpr std::size_t fileNameRecordSize = fileNameMax + 1;

// The information pane's colour: the dialog palette's "Information pane" entry.
constexpr std::array<std::uint8_t, 1> CInfoPane = {30};
