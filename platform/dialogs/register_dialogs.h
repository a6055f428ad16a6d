#pragma once
// Registers the dialogs module's stream types: 10 TDialog, 11 TInputLine, 12 TButton,
// 13 TCluster, 14 TRadioButtons, 15 TCheckBoxes, 16 TListBox, 17 TStaticText, 18 TLabel,
// 19 THistory, 20 TParamText, 27 TMultiCheckBoxes.
void RegisterDialogs();
