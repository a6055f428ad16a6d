/*
 * Lets the user set the double-click time and try it at once. The constructor loads the speed bar
 * from the global DoubleDelay and keeps a copy in SavedDelay; while the dialog runs, each change
 * of the bar is written straight to DoubleDelay, and cmCancel writes the copy back.
 */
#include "accessories/mouse_setup/mouse_setup.h"

#include "accessories/mouse_setup/mouse_setup_const.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/label.h"
#include "platform/drivers/drivers.h"
#include "platform/views/scroll_bar.h"

TDoubleClickPad::TDoubleClickPad(const TRect& bounds, std::string_view text)
    : TStaticText(bounds, text) {}

void TDoubleClickPad::Draw() {
  // Entries 1 and 2 of the pad's own palette, which GetPalette maps to the dialog's entries 7 and
  // 8.
  const auto color = static_cast<std::uint8_t>(GetColor(Lit ? 2 : 1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  b.MoveStr(0, Text, color);
  WriteLine(0, 0, Size.x, 1, b);
}

TPalette* TDoubleClickPad::GetPalette() const {
  static TPalette palette(CDoubleClickPad);
  return &palette;
}

void TDoubleClickPad::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.what != evMouseDown) return;
  if (event.mouse.doubleClick) {
    Lit = !Lit;
    DrawView();
  }
  // Outside the test above, so a single press is consumed too, without a change of colour.
  ClearEvent(event);
}

TMouseSetupDialog::TMouseSetupDialog() : TDialog(kMouseDialogBounds, txtMouseOptionsTitle) {
  Options |= ofCentered;
  SpeedBar = new TScrollBar(kSpeedBarBounds);
  SpeedBar->SetParams(kSpeedMin, kSpeedMin, kSpeedMax, kSpeedPageStep, kSpeedArrowStep);
  // Selectable, the bar can take the focus and be worked from the keyboard.
  SpeedBar->Options |= ofSelectable;
  SpeedBar->SetValue(DoubleDelay);
  Insert(SpeedBar);
  Insert(new TLabel(kSpeedLabelBounds, txtMouseDoubleClick, SpeedBar));
  Insert(new TDoubleClickPad(kDoubleClickPadBounds, txtSpeedScale));
  Insert(new TCheckBoxes(kReverseBoxBounds, {std::string(txtReverseButtons)}));
  SavedDelay = DoubleDelay;
  Insert(new TButton(kMouseOKBounds, txtMouseOK, cmOK, bfDefault));
  Insert(new TButton(kMouseCancelBounds, txtMouseCancel, cmCancel, bfNormal));
  SelectNext(false);
}

void TMouseSetupDialog::HandleEvent(TEvent& event) {
  // Before the dialog ends its run on it, so every way of cancelling restores the time.
  if (event.what == evCommand && event.message.command == cmCancel) DoubleDelay = SavedDelay;
  TDialog::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged) {
    // SpeedBar is the only scroll bar inserted here, so the sender is not checked; its range of 1
    // to 20 fits the 16-bit word.
    DoubleDelay = static_cast<std::uint16_t>(SpeedBar->Value);
    ClearEvent(event);
  }
}
