#pragma once
// The program's own texts: console lines, messages, dialog titles and labels. "%s" takes a
// file name.
#include <string_view>

// Console lines before and after the desktop.
constexpr std::string_view txtBannerTitle = "KaLVoRiN File Zorbler Fot PCB/Text Format Files";
constexpr std::string_view txtBannerAuthor = "Coded By: Torvek [KLV PREZ]";
constexpr std::string_view txtFarewell = "KaLVoRiN File Zorbler - Coded By: Torvek ";

// Lines on the restored terminal after the program had to end at once (a hang-up, a
// request to terminate); the unsaved texts were written aside.
constexpr std::string_view txtUntitledSaveName = "dravlex.save";
constexpr std::string_view txtSavedAside = "dravlex: the unsaved text of %s is in %s";
constexpr std::string_view txtUntitledSavedAside = "dravlex: an unsaved untitled text is in %s";
constexpr std::string_view txtNotSavedAside =
    "dravlex: the unsaved text of %s could not be saved: %s";
constexpr std::string_view txtUntitledText = "an untitled window";

// Messages.
constexpr std::string_view txtOutOfMemory = "Not enough memory available to complete operation.";
constexpr std::string_view txtEditorOutOfMemory = "Not enough memory for this operation.";
constexpr std::string_view txtReadError = "Error reading file %s.";
constexpr std::string_view txtWriteError = "Error writing file %s.";
constexpr std::string_view txtCreateError = "Error creating file %s.";
constexpr std::string_view txtSaveModified = "%s has been modified. Save?";
constexpr std::string_view txtSaveUntitled = "Save untitled file?";
constexpr std::string_view txtChangedOnDisk = "%s has been changed on disk. Overwrite?";
constexpr std::string_view txtReplaceFile = "%s already exists. Overwrite?";
constexpr std::string_view txtSearchFailed = "Search string not found.";
constexpr std::string_view txtReplacePrompt = "Replace this occurence?";
constexpr std::string_view txtDeskFileCreateError = "Could not create DRAVLEX.DSK.";
constexpr std::string_view txtDeskFileOpenError = "Could not open desktop file";
constexpr std::string_view txtDeskFileInvalid = "Error: Invalid Desktop file.";
constexpr std::string_view txtDeskFileReadError = "Error reading desktop file";

// The desktop file: its name (in the current directory) and the 21 bytes it starts with.
constexpr std::string_view deskFileName = "DRAVLEX.DSK";
constexpr std::string_view DeskFileSignature{"Vantrel Desktop File\x1A", 21};

// File dialogs.
constexpr std::string_view txtOpenFileTitle = "Open a file";
constexpr std::string_view txtSaveAsTitle = "Save file as";
constexpr std::string_view txtFileNameLabel = "~N~ame";

// Find and replace dialogs.
constexpr std::string_view txtFindTitle = "Find";
constexpr std::string_view txtReplaceTitle = "Replace";
constexpr std::string_view txtTextToFind = "~T~ext to find";
constexpr std::string_view txtNewText = "~N~ew text";
constexpr std::string_view txtCaseSensitive = "~C~ase sensitive";
constexpr std::string_view txtWholeWords = "~W~hole words only";
constexpr std::string_view txtPromptOnReplace = "~P~rompt on replace";
constexpr std::string_view txtReplaceAll = "~R~eplace all";
constexpr std::string_view txtOK = "O~K~";
constexpr std::string_view txtCancel = "Cancel";

// Help.
constexpr std::string_view txtHelpFileName = "KLVHELP.HLP";
constexpr std::string_view txtNoHelpFile = "Could not open help file.";

// The About box: the program's name, its version and what it is, each line centred.
constexpr std::string_view txtAboutTitle = "About";
constexpr std::string_view txtAboutName = "KaLVoRiN File Zorbler";
constexpr std::string_view txtAboutVersionPrefix = "Version ";
constexpr std::string_view txtAboutWhat = "An editor for PCB/Text format files";
constexpr std::string_view txtAboutOK = "O~K";
