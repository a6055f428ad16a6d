#pragma once
// TMonoSelector: the colour dialog's choice on a monochrome screen: "Normal", "Highlight",
// "Underline" and "Inverse" (monoColors). Choosing one broadcasts its foreground and
// background like the colour selectors do; a cmColorSet broadcast shows the attribute's
// choice (Normal for an attribute that is none of them).
#include "platform/dialogs/cluster.h"

class TMonoSelector : public TRadioButtons {
 public:
  explicit TMonoSelector(const TRect& bounds);

  void HandleEvent(TEvent& event) override;
  void MovedTo(int item) override;
  void Press(int item) override;

 private:
  void NewColor();
};
