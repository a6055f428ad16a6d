/*
 * Asks for one line of text in a modal dialog and returns the command that ended it. InputBox
 * centres a box of fixed size on DeskTop and passes it to InputBoxRect, which builds the dialog,
 * fills the line from text and copies the line back unless the result is cmCancel.
 */
#include <algorithm>
#include <vector>

#include "platform/app/program.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"

namespace {
constexpr int inputBoxWidth = 60;
constexpr int inputBoxHeight = 8;
}  // namespace

std::uint16_t InputBox(std::string_view title, std::string_view label, std::string& text,
                       int limit) {
  TRect r(0, 0, inputBoxWidth, inputBoxHeight);
  if (DeskTop)
    r.Move((DeskTop->Size.x - inputBoxWidth) / 2, (DeskTop->Size.y - inputBoxHeight) / 2);
  return InputBoxRect(r, title, label, text, limit);
}

std::uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view label,
                           std::string& text, int limit) {
  if (!DeskTop) return cmCancel;
  auto* d = new TDialog(bounds, title);
  int labelWidth = CStrLen(label) + 2;
  TRect r(4 + labelWidth, 2, d->Size.x - 3, 3);
  auto* line = new TInputLine(r, limit);
  d->Insert(line);
  d->Insert(new TLabel(TRect(2, 2, 3 + labelWidth, 3), label, line));
  int x = d->Size.x - 24;
  int y = d->Size.y - 4;
  d->Insert(new TButton(TRect(x, y, x + 10, y + 2), "O~K~", cmOK, bfDefault));
  x += 12;
  d->Insert(new TButton(TRect(x, y, x + 10, y + 2), "Cancel", cmCancel, bfNormal));
  // Moves the selection from the button inserted last to the input line.
  d->SelectNext(false);
  line->SetText(text);
  // SetText leaves nothing selected; with all selected, typing replaces the suggested text.
  line->SelectAll(true);
  std::uint16_t result = DeskTop->ExecView(d);
  if (result != cmCancel) text = line->Data;
  // The dialog owns the line, so Data is copied out before this.
  delete d;
  return result;
}
