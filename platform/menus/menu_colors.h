#pragma once
// The four colour pairs a menu view or the status line draws with: low byte the text,
// high byte the "~" highlight.
#include <cstdint>

#include "platform/views/view.h"

struct TMenuColors {
  std::uint16_t normal, selected, disabled, selectedDisabled;

  explicit TMenuColors(const TView& v)
      : normal(v.GetColor(0x0301)),
        selected(v.GetColor(0x0604)),
        disabled(v.GetColor(0x0202)),
        selectedDisabled(v.GetColor(0x0505)) {}

  std::uint16_t For(bool isDisabled, bool isCurrent) const {
    if (isDisabled) return isCurrent ? selectedDisabled : disabled;
    return isCurrent ? selected : normal;
  }
};
