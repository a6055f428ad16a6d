#pragma once
// Stream registration of the collections.
#include "platform/objects/registry.h"

extern const TStreamRec RCollection;        // otCollection, TCollection
extern const TStreamRec RStringCollection;  // otStringCollection, TStringCollection
extern const TStreamRec RStrCollection;     // otStrCollection, TStrCollection

// Registers RCollection, RStringCollection and RStrCollection. Call once at start-up.
void RegisterObjects();
