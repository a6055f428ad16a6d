#pragma once
// TColorDisplay: the sample: its text repeated over its area in the attribute being edited,
// which it changes in place when a selector broadcasts a new foreground or background.
#include <cstdint>
#include <string>

#include "platform/views/view.h"

class TColorDisplay : public TView {
 public:
  TColorDisplay(const TRect& bounds, std::string_view text);

  // Shows and edits *color (not owned; nullptr shows blanks). Tells the selectors with a
  // cmColorSet broadcast.
  void SetColor(std::uint8_t* color);
  const std::uint8_t* Color() const { return color_; }

  void Draw() override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

 private:
  std::uint8_t* color_ = nullptr;
  std::string text_;
};
