#pragma once
// Stream registration of the menus module.
#include "platform/objects/registry.h"

// 40 TMenuBar, 41 TMenuBox, 42 TStatusLine, 43 TMenuPopup.
extern const TStreamRecList MenuTypes;
