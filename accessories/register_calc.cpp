/*
 * Gathers the calculator's stream records into one list for registration.
 */
#include "accessories/register_calc.h"

#include "accessories/calc_dialog.h"

namespace {
const TStreamRec* const kRecords[] = {&RCalcReadout, &RCalcDialog};
}
const TStreamRecList CalcTypes{kRecords};
