#pragma once
// TCalcDialog: the calculator window, a gray dialog with the twenty keypad buttons and the
// readout. The buttons never take the focus, so the keyboard always stays with the
// readout; a click on a button also presses it in a calculator that was not active.
// Stored as a plain dialog (its subviews inside).
#include "accessories/accessory_type.h"
#include "accessories/calculator/calc_const.h"
#include "accessories/calculator/calc_readout.h"
#include "accessories/calculator/register_calc.h"
#include "platform/dialogs/dialog.h"

class TCalcDialog : public TDialog {
 public:
  TCalcDialog();
  explicit TCalcDialog(TStream& s);

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RCalcDialog;

// The calculator's record in the program's table of accessories.
inline constexpr TAccessoryType CalculatorAccessory{cmOpenCalculator,
                                                    "~C~alculator",
                                                    {"hcCalculator", hcCalculator},
                                                    {"hcCalculator", hcCalculator},
                                                    &CalcTypes,
                                                    []() -> TWindow* { return new TCalcDialog; }};
