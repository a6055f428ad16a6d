#include "shell/shell_menu_bar.h"

void TShellMenuBar::HandleEvent(TEvent& event) {
  // Every way a menu opens (Alt+letter, F10, a click) runs Execute from inside here, after
  // the focus has moved. The focus moving broadcasts to this view again meanwhile.
  if (opening_ || event.what == evBroadcast) {
    TMenuBar::HandleEvent(event);
    return;
  }
  GetCommands(enabledWhenOpened_);
  opening_ = true;
  TMenuBar::HandleEvent(event);
  opening_ = false;
}

std::uint16_t TShellMenuBar::Execute() {
  if (opening_) {
    opening_ = false;
    SetCommands(enabledWhenOpened_);
  }
  return TMenuBar::Execute();
}
