#include "platform/menus/menu_bar.h"
#include "platform/menus/menu_box.h"
#include "platform/menus/menu_popup.h"
#include "platform/menus/status_line.h"

void RegisterMenus() {
  for (const TStreamRec* rec : {&RMenuBar, &RMenuBox, &RStatusLine, &RMenuPopup})
    if (!IsRegistered(rec)) RegisterType(*rec);
}
