#pragma once
// The calculator's stream types: RCalcReadout, then RCalcDialog.
#include "platform/objects/registry.h"

extern const TStreamRecList CalcTypes;
