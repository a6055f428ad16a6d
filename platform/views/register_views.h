#pragma once
// Stream registration of the views module.
#include "platform/objects/registry.h"

// 1 TView, 2 TFrame, 3 TScrollBar, 4 TScroller, 5 TListViewer, 6 TGroup, 7 TWindow.
extern const TStreamRecList ViewTypes;
