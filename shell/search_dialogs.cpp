/*
 * Lays out the two dialogs with shared helpers. The order of insertion is also the order in which
 * the controls exchange their data, text lines first and check boxes after, so moving an Insert
 * call changes which record field a control fills. Labels and buttons carry no data and may stand
 * between them.
 */
#include "shell/search_dialogs.h"

#include <string>
#include <vector>

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/editors/editors_const.h"
#include "shell/shell_commands.h"
#include "shell/shell_texts.h"

// The dialogs' records are the editor's: each input line gives as many bytes as its field.
static_assert(TInputLine::ByteLimit(static_cast<int>(maxFindStrLen)) ==
              static_cast<int>(maxFindStrBytes));

namespace {

// Only the size of the rectangle matters, since ofCentered sets the position.
TDialog* MakeCentredDialog(int width, int height, std::string_view title) {
  auto* dialog = new TDialog(TRect(0, 0, width, height), title);
  dialog->Options |= ofCentered;
  return dialog;
}

// An input line with its label and history button, the three in that order.
void InsertTextField(TDialog* dialog, const TRect& line, const TRect& label,
                     std::string_view labelText, std::uint16_t historyId) {
  // Made first because the label and the history button both take a pointer to it.
  auto* input = new TInputLine(line, static_cast<int>(maxFindStrLen));
  dialog->Insert(input);
  dialog->Insert(new TLabel(label, labelText, input));
  // The button takes the three columns right of the line: a line from column 3 to 32 puts it at 32
  // to 35.
  dialog->Insert(new THistory(TRect(line.b.x, line.a.y, line.b.x + 3, line.b.y), input, historyId));
}

// Each button is ten columns wide and two rows high. The find dialog's 14 and 26 give columns 14
// to 24 and 26 to 36, inside its width of 38.
void InsertOkCancel(TDialog* dialog, int okLeft, int cancelLeft, int top) {
  dialog->Insert(new TButton(TRect(okLeft, top, okLeft + 10, top + 2), txtOK, cmOK, bfDefault));
  dialog->Insert(
      new TButton(TRect(cancelLeft, top, cancelLeft + 10, top + 2), txtCancel, cmCancel, bfNormal));
}

}  // namespace

TDialog* BuildFindDialog() {
  TDialog* dialog = MakeCentredDialog(38, 12, txtFindTitle);
  InsertTextField(dialog, TRect(3, 3, 32, 4), TRect(2, 2, 15, 3), txtTextToFind, hlFindText);
  // Each string is one bit of the cluster's value, the first being bit 0, so their order is part
  // of the record's meaning.
  dialog->Insert(new TCheckBoxes(TRect(3, 5, 35, 7),
                                 {std::string(txtCaseSensitive), std::string(txtWholeWords)}));
  InsertOkCancel(dialog, 14, 26, 9);
  // Moves the focus from the last control inserted round to the first, the text to find.
  dialog->SelectNext(false);
  return dialog;
}

TDialog* BuildReplaceDialog() {
  TDialog* dialog = MakeCentredDialog(40, 16, txtReplaceTitle);
  InsertTextField(dialog, TRect(3, 3, 34, 4), TRect(2, 2, 15, 3), txtTextToFind, hlFindText);
  InsertTextField(dialog, TRect(3, 6, 34, 7), TRect(2, 5, 12, 6), txtNewText, hlReplaceText);
  // The first two boxes stand as in the find dialog, so bits 0 and 1 mean the same in both; the
  // prompt and replace-all boxes add bits 2 and 3.
  dialog->Insert(new TCheckBoxes(TRect(3, 8, 37, 12),
                                 {std::string(txtCaseSensitive), std::string(txtWholeWords),
                                  std::string(txtPromptOnReplace), std::string(txtReplaceAll)}));
  InsertOkCancel(dialog, 17, 28, 13);
  dialog->SelectNext(false);
  return dialog;
}
