#pragma once
// The program's menu bar. Running a menu takes the focus from the desktop, and the
// framework's editor disables its commands as soon as it loses the focus, so Find, Save and
// the others would show disabled, and could not be chosen, in the very menus that offer
// them. While a menu runs, the commands enabled when it opened stay enabled; once it
// closes, the editor has the focus back and sets them itself.
#include "platform/menus/menu_bar.h"

class TShellMenuBar : public TMenuBar {
 public:
  using TMenuBar::TMenuBar;

  void HandleEvent(TEvent& event) override;
  std::uint16_t Execute() override;

 private:
  TCommandSet enabledWhenOpened_;
  bool opening_ = false;
};
