/*
 * Gathers the addresses of the module's stream records into one list that registration can take.
 */
#include "platform/menus/register_menus.h"

#include "platform/menus/menu_bar.h"
#include "platform/menus/menu_box.h"
#include "platform/menus/menu_popup.h"
#include "platform/menus/status_line.h"

namespace {
const TStreamRec* const kRecords[] = {&RMenuBar, &RMenuBox, &RStatusLine, &RMenuPopup};
}
const TStreamRecList MenuTypes{kRecords};
