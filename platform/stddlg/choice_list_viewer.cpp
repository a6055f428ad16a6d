/*
 * Turns a double press into one call of Choose, with chosen_ recording whether the base class
 * already made it.
 */
#include "platform/stddlg/choice_list_viewer.h"

void TChoiceListViewer::HandleEvent(TEvent& event) {
  const bool doubleClick = event.what == evMouseDown && event.mouse.doubleClick;
  chosen_ = false;
  TListViewer::HandleEvent(event);
  if (doubleClick && !chosen_ && Focused < Range) SelectItem(Focused);
}

void TChoiceListViewer::SelectItem(int item) {
  chosen_ = true;
  Choose(item);
}
