#pragma once
// Stream registration of the dialogs module.
#include "platform/objects/registry.h"

// 10 TDialog, 11 TInputLine, 12 TButton, 13 TCluster, 14 TRadioButtons, 15 TCheckBoxes,
// 27 TMultiCheckBoxes, 16 TListBox, 17 TStaticText, 18 TLabel, 19 THistory, 20 TParamText.
extern const TStreamRecList DialogTypes;
