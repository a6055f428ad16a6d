#pragma once
// Stream registration of the collections.
#include "platform/objects/registry.h"

extern const TStreamRec RCollection;        // otCollection, TCollection
extern const TStreamRec RStringCollection;  // otStringCollection, TStringCollection
extern const TStreamRec RStrCollection;     // otStrCollection, TStrCollection

// RCollection, RStringCollection, RStrCollection.
extern const TStreamRecList CollectionTypes;
