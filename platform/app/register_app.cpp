#include "platform/app/application.h"
#include "platform/app/background.h"
#include "platform/app/desktop.h"

void RegisterApp() {
  for (const TStreamRec* rec : {&RBackground, &RDesktop})
    if (!IsRegistered(rec)) RegisterType(*rec);
}
