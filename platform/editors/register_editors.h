#pragma once
// Stream registration of the editor module.
#include "platform/objects/registry.h"

// 70 TEditor, 71 TMemo, 72 TFileEditor, 73 TIndicator, 74 TEditWindow.
extern const TStreamRecList EditorTypes;
