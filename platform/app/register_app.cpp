/*
 * Gathers the background's and the desktop's stream records into one list.
 */
#include "platform/app/register_app.h"

#include "platform/app/background.h"
#include "platform/app/desktop.h"

namespace {
const TStreamRec* const kRecords[] = {&RBackground, &RDesktop};
}
const TStreamRecList AppTypes{kRecords};
