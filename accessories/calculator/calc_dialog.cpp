/*
 * Lays out the keypad from KeypadLayout and adds the readout; a button only broadcasts
 * cmKeypadPress, and the readout takes that up and does the calculating, so the dialog handles no
 * events itself.
 */
#include "accessories/calculator/calc_dialog.h"

#include <string>

#include "platform/dialogs/button.h"

const TStreamRec RCalcDialog{idCalcDialog, "TCalcDialog", &TCalcDialog::Build};

TObject* TCalcDialog::Build(TStream& s) { return new TCalcDialog(s); }

const TStreamRec* TCalcDialog::GetStreamRec() const { return &RCalcDialog; }

TCalcDialog::TCalcDialog(TStream& s) : TDialog(s) {}

TCalcDialog::TCalcDialog() : TDialog(calcDialogBounds, txtCalculatorTitle) {
  Options |= ofFirstClick;
  for (int i = 0; i < static_cast<int>(KeypadLayout.size()); ++i) {
    // Button 6, the '9', stands at x = 2 + 5 * 2 = 12 and y = 4 + 2 * 1 = 6.
    const int x = keypadLeft + keypadStepX * (i % keypadColumns);
    const int y = keypadTop + keypadStepY * (i / keypadColumns);
    auto* button = new TButton(TRect(x, y, x + keypadButtonWidth, y + keypadButtonHeight),
                               std::string(1, KeypadLayout[static_cast<std::size_t>(i)]),
                               cmKeypadPress, bfBroadcast);
    button->Options &= static_cast<std::uint16_t>(~ofSelectable);
    Insert(button);
  }
  Insert(new TCalcReadout(calcReadoutBounds));
}
