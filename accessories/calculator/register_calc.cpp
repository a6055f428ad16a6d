/*
 * Gathers the calculator's two stream records into the list that CalculatorAccessory points to.
 */
#include "accessories/calculator/register_calc.h"

#include "accessories/calculator/calc_dialog.h"

namespace {
const TStreamRec* const kRecords[] = {&RCalcReadout, &RCalcDialog};
}
const TStreamRecList CalcTypes{kRecords};
