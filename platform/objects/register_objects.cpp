/*
 * Ties each collection's type number to its load function and gathers the records in one list for
 * RegisterTypes.
 */
#include "platform/objects/register_objects.h"

#include "platform/objects/collection.h"
#include "platform/objects/objects_const.h"
#include "platform/objects/str_collection.h"
#include "platform/objects/string_collection.h"

const TStreamRec RCollection{otCollection, "TCollection", &TCollection::Load};
const TStreamRec RStringCollection{otStringCollection, "TStringCollection",
                                   &TStringCollection::Load};
const TStreamRec RStrCollection{otStrCollection, "TStrCollection", &TStrCollection::Load};

namespace {
const TStreamRec* const kRecords[] = {&RCollection, &RStringCollection, &RStrCollection};
}
// The span only points at kRecords, so that array needs static storage.
const TStreamRecList CollectionTypes{kRecords};
