#pragma once
// Wide characters kept whole where a span of a row is replaced: a draw buffer, a group's
// cached image and the screen all end a write with this.
#include "platform/core/screen_cell.h"

// Cells [x1, x2) of a row `width` cells wide were just replaced. A half of a wide character
// at the span's edge whose other half was not part of it, and the half outside the span of a
// wide character the span cut, become blanks in their own attribute.
void MendSpan(TScreenCell* row, int width, int x1, int x2);
