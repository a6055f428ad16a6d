/*
 * Answers the editor module's requests, each a number with an info pointer whose meaning depends
 * on that number. ShellEditorDialog turns errors and questions into message boxes, and runs
 * save-as, find and replace as dialogs through the application, with info as their data. The
 * result is the command that ended the box or dialog, and cmCancel stands in where a dialog has no
 * application or the replace prompt has no desktop.
 */
#include "shell/shell_editor_dialog.h"

#include <string_view>

#include "platform/app/program.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/editors/editor_dialog.h"
#include "platform/stddlg/file_dialog.h"
#include "runtime/utf8_text.h"
#include "shell/edit_windows.h"
#include "shell/search_dialogs.h"
#include "shell/shell_commands.h"
#include "shell/shell_texts.h"

namespace {

constexpr int promptWidth = 40;
constexpr int promptHeight = 7;

// A file name as the editor passes it (a length byte, then the name's bytes), as the screen
// shows file names.
std::string NameOf(const void* info) {
  if (!info) return {};
  // Unsigned bytes keep a length above 127 positive. For the bytes 3, 'a', 'b', 'c' the name
  // starts at the second byte and is 3 long.
  const auto* bytes = static_cast<const unsigned char*>(info);
  return utf8_text::ShownName({reinterpret_cast<const char*>(bytes + 1), bytes[0]});
}

std::uint16_t RunDialog(TDialog* dialog, void* data) {
  return Application ? Application->ExecuteDialog(dialog, data) : cmCancel;
}

std::uint16_t SaveAsDialog(void* info) {
  return RunDialog(new TFileDialog(defaultFileWildCard, txtSaveAsTitle, txtFileNameLabel,
                                   fdOKButton, hlSaveAsAndDirNames),
                   info);
}

std::uint16_t ReplacePrompt(TPoint cursor) {
  if (!DeskTop) return cmCancel;
  // The cursor is in screen coordinates, so the desktop's origin is made global before the two are
  // compared.
  const TRect r = ReplacePromptBounds(cursor, DeskTop->MakeGlobal({0, 0}), DeskTop->Size);
  return MessageBoxRect(r, txtReplacePrompt, shellQuestionBox);
}

}  // namespace

TRect ReplacePromptBounds(TPoint cursor, TPoint deskOrigin, TPoint deskSize) {
  TRect r(0, 1, promptWidth, 1 + promptHeight);
  r.Move((deskSize.x - promptWidth) / 2, 0);
  const int rowBelow = deskOrigin.y + r.b.y + 1;
  // On an 80 x 23 desktop whose origin is row 1, the prompt starts as columns 20 to 60, rows 1 to
  // 8, and rowBelow is 10. A cursor on row 10 moves it down by 23 - 8 - 2 = 13, to rows 14 to 21;
  // one on row 11 leaves it at the top.
  if (cursor.y <= rowBelow) r.Move(0, deskSize.y - r.b.y - 2);
  return r;
}

std::uint16_t ShellEditorDialog(int dialog, void* info) {
  switch (dialog) {
    case edOutOfMemory: return MessageBox(txtEditorOutOfMemory, shellErrorBox);
    case edReadError: return MessageBox(txtReadError, shellErrorBox, NameOf(info));
    case edWriteError: return MessageBox(txtWriteError, shellErrorBox, NameOf(info));
    case edCreateError: return MessageBox(txtCreateError, shellErrorBox, NameOf(info));
    case edSaveModify: return MessageBox(txtSaveModified, shellQuestionBox, NameOf(info));
    case edSaveUntitled: return MessageBox(txtSaveUntitled, shellQuestionBox);
    case edChangedOnDisk: return MessageBox(txtChangedOnDisk, shellYesNoBox, NameOf(info));
    case edReplaceFile: return MessageBox(txtReplaceFile, shellYesNoBox, NameOf(info));
    case edSaveAs: return SaveAsDialog(info);
    case edFind: return RunDialog(BuildFindDialog(), info);
    case edSearchFailed: return MessageBox(txtSearchFailed, shellErrorBox);
    case edReplace: return RunDialog(BuildReplaceDialog(), info);
    case edReplacePrompt: return ReplacePrompt(ReplacePromptPoint(info));
    // An unknown request counts as cancelled.
    default: return cmCancel;
  }
}
