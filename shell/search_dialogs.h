#pragma once
// The find and replace dialogs the editor module asks for. Their controls are laid out so
// that the data records (TFindDialogRec, TReplaceDialogRec) match them field for field.
#include <cstdint>

class TDialog;

// History lists of the text to find (both dialogs) and of the new text.
constexpr std::uint16_t hlFindText = 10;
constexpr std::uint16_t hlReplaceText = 11;

// New, not yet validated dialogs; the caller runs and disposes of them.
TDialog* BuildFindDialog();
TDialog* BuildReplaceDialog();
