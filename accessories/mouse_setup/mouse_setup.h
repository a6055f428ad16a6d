#pragma once
// The mouse options dialog: a speed bar that sets the double-click time (DoubleDelay, in
// clock ticks) while it moves, a test pad above it that changes colour at every double click
// it sees, and a check box for swapping the buttons. Cancelling (the button, Esc or the
// close box) puts the old double-click time back. The data record is one 16-bit word, the
// check box's value: bit 0 set for swapped buttons.
#include <cstdint>
#include <string_view>

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/static_text.h"

class TScrollBar;

// The scale over the speed bar, doubling as the place to try a double click.
class TDoubleClickPad : public TStaticText {
 public:
  TDoubleClickPad(const TRect& bounds, std::string_view text);

  void Draw() override;
  TPalette* GetPalette() const override;
  // Every press is consumed; a double click switches Lit.
  void HandleEvent(TEvent& event) override;

  bool Lit = false;
};

class TMouseSetupDialog : public TDialog {
 public:
  TMouseSetupDialog();

  void HandleEvent(TEvent& event) override;

  TScrollBar* SpeedBar = nullptr;  // a subview, owned like the others
  std::uint16_t SavedDelay = 0;    // DoubleDelay when the dialog was made
};
