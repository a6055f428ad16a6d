#pragma once
// What the editors ask of the program: EditorDialog(code, info) shows a message or a dialog
// and gives back the command that answered it. The program installs its own; until then the
// default answers cmCancel to everything.
//
// What info points to, by code (ed* in editors_const.h):
//   edOutOfMemory   nullptr
//   edReadError     const char*: a length byte, then the file's full name
//   edWriteError    the same
//   edCreateError   the same
//   edSaveModify    the same
//   edChangedOnDisk the same
//   edReplaceFile   the same (the file that would be replaced)
//   edSaveUntitled  nullptr
//   edSaveAs        char[maxSaveAsNameLen + 1]: a length byte, then the file name; the
//                   dialog overwrites it with the name chosen (length byte first)
//   edFind          TFindDialogRec*; the dialog fills it unless it is cancelled
//   edSearchFailed  nullptr
//   edReplace       TReplaceDialogRec*, likewise
//   edReplacePrompt no pointer: the cursor's screen cell packed into the pointer's value,
//                   column in the low 16 bits, row in the next 16 (ReplacePromptPoint
//                   unpacks it)
// Answers used: cmYes, cmNo, cmCancel for edSaveModify, edSaveUntitled and edReplacePrompt;
// cmYes (go ahead) or anything else for edChangedOnDisk and edReplaceFile;
// cmCancel (abandon) or anything else for edSaveAs, edFind and edReplace.
#include <cstdint>
#include <string>

#include "platform/core/geometry.h"
#include "platform/editors/editors_const.h"

using TEditorDialog = std::uint16_t (*)(int dialog, void* info);

// Answers cmCancel.
std::uint16_t DefEditorDialog(int dialog, void* info);

extern TEditorDialog EditorDialog;  // DefEditorDialog at start
extern std::uint16_t EditorFlags;   // efDefaultFlags (0x0104) at start
// The last text searched for and the last replacement, in UTF-8 whatever the text searched:
// at most maxFindStrLen characters and maxFindStrBytes bytes.
extern std::string FindStr;
extern std::string ReplaceStr;

// The records of the find and replace dialogs, laid out byte for byte as the dialogs'
// controls exchange them: a string as a length byte and the UTF-8 of up to 80 characters
// (maxFindStrBytes bytes of room), options as 16 bits (little-endian, as the controls store
// them).
#pragma pack(push, 1)
struct TFindDialogRec {
  std::uint8_t find[maxFindStrBytes + 1];
  std::uint16_t options;
};
struct TReplaceDialogRec {
  std::uint8_t find[maxFindStrBytes + 1];
  std::uint8_t replace[maxFindStrBytes + 1];
  std::uint16_t options;
};
#pragma pack(pop)
static_assert(sizeof(TFindDialogRec) == 258);
static_assert(sizeof(TReplaceDialogRec) == 514);

// The cursor cell of an edReplacePrompt request, and the packing the editor uses for it.
TPoint ReplacePromptPoint(const void* info);
void* PackReplacePromptPoint(TPoint where);
