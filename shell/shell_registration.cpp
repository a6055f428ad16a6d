/*
 * Makes the program's object types known to its streams by calling each module's registration
 * function in turn, behind a static flag that is set before the first call.
 */
#include "shell/shell_registration.h"

#include "help/help_types.h"
#include "platform/app/application.h"
#include "platform/dialogs/register_dialogs.h"
#include "platform/editors/edit_window.h"
#include "platform/menus/status_line.h"
#include "platform/objects/register_objects.h"
#include "platform/views/window.h"

void RegisterShellTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterObjects();
  RegisterViews();
  RegisterMenus();
  RegisterDialogs();
  RegisterApp();
  RegisterHelpTypes();
  RegisterEditors();
}
