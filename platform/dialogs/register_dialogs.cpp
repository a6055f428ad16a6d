/*
 * Gathers the stream records defined beside each dialog control into one list, so that they can be
 * handed over for registration together. A control whose record is left out of the array is not
 * part of DialogTypes.
 */
#include "platform/dialogs/register_dialogs.h"

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/param_text.h"
#include "platform/dialogs/static_text.h"

namespace {
const TStreamRec* const kRecords[] = {&RDialog,       &RInputLine,  &RButton,          &RCluster,
                                      &RRadioButtons, &RCheckBoxes, &RMultiCheckBoxes, &RListBox,
                                      &RStaticText,   &RLabel,      &RHistory,         &RParamText};
}
const TStreamRecList DialogTypes{kRecords};
