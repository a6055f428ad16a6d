#pragma once
// The find and replace dialogs the editor module asks for. Their controls are laid out so
// that the data records (TFindDialogRec, TReplaceDialogRec) match them field for field.
class TDialog;

// New, not yet validated dialogs; the caller runs and disposes of them.
TDialog* BuildFindDialog();
TDialog* BuildReplaceDialog();
