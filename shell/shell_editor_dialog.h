#pragma once
// The program's answers to what the editor module asks (the EditorDialog hook): messages
// for its errors and questions, the save-as, find and replace dialogs, and the replace
// prompt placed away from the cursor.
#include <cstdint>

#include "platform/core/geometry.h"

// Message box options used for the editor's questions and errors.
constexpr std::uint16_t shellErrorBox = 0x0401;     // "Error", "O~K~"
constexpr std::uint16_t shellQuestionBox = 0x0B02;  // "Information", "~Y~es", "~N~o", "Cancel"
constexpr std::uint16_t shellYesNoBox = 0x0302;     // "Information", "~Y~es", "~N~o"

std::uint16_t ShellEditorDialog(int dialog, void* info);

// Where the replace prompt goes, in desktop coordinates: 40 x 7 from the desktop's second
// row, centred across it, and moved down to end two rows above the desktop's bottom when
// the cursor (screen coordinates) is on or above the screen row just under that place.
TRect ReplacePromptBounds(TPoint cursor, TPoint deskOrigin, TPoint deskSize);
